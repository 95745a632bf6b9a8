#pragma once

#include "ui/navigation/handles/ViewControllerHandle.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Placed in a first scene, it makes the navigation system and chooses the first top-level view. Later copies remove
/// themselves.
class AsyncNavigationMain : public Component {
public:
    static void Describe(Fields<AsyncNavigationMain>& fields);

    static bool Initiated();

protected:
    void OnCreated() override;

private:
    Ref<SceneObject> _navigationSystemTemplate;
    ViewHandlePtr _preferredViewHandle;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
