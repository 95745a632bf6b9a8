#pragma once

#include "engine/data/Fields.h"

namespace Bramblewick::MergePackage {

class IWorldPerson;

/// A reference to a world person that can be written into the save text. Its number means something only to the
/// running program: after a restart it reads as none, as it does once the person is destroyed.
class WorldPersonLink {
public:
    WorldPersonLink() = default;
    WorldPersonLink(IWorldPerson* person);

    [[nodiscard]] IWorldPerson* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

    static void Describe(Fields<WorldPersonLink>& fields);

private:
    int instanceID = 0;
};

} // namespace Bramblewick::MergePackage
