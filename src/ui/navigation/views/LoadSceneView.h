#pragma once

#include "ui/navigation/stack/ViewController.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// A view that stands for a scene: showing it loads the scene, and hiding it unloads an additive one.
/// It lives as long as its child view, or without one until it is popped.
class LoadSceneView : public ViewController {
public:
    static void Describe(Fields<LoadSceneView>& fields);

    /// Game time stands still during the load, and runs at scale 1 afterwards. Fails when the scene cannot be loaded.
    Async<> Show() override;
    Async<> Hide() override;
    Async<std::any> Behaviour() override;

private:
    std::string _sceneName;
    bool _loadAdditive = false;
    ViewHandlePtr _childViewHandle;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
