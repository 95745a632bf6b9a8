#pragma once

#include "engine/core/Ref.h"
#include "engine/data/RecordType.h"

namespace Bramblewick {

/// One entry of a listener list in a data file: a named method of an object or of one of its components.
class BoundCall {
public:
    /// `eventArgument` is the type that the event passes, or null. Throws `DataError`.
    static std::vector<BoundCall> ReadList(const Json& json, const ReadOptions& options,
                                           const std::type_info* eventArgument);

    /// Does nothing once the target is gone.
    void Invoke(const void* eventArgument) const;

    [[nodiscard]] BoundCall Cloned(const CloneMap& clones) const;

private:
    BoundCall(const Json& json, const ReadOptions& options, const std::type_info* eventArgument);

    Ref<Living> _target;
    const NamedMethod* _method = nullptr;
    /// Null when the method takes none, or the event's.
    std::shared_ptr<void> _argument;
};

} // namespace Bramblewick
