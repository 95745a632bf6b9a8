#pragma once

#include "ui/navigation/stack/ViewController.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Stays on the stack and pushes one top-level view after another: the one asked for, or else the default.
/// After the force-upgrade view it pushes nothing more.
class SceneSwitcherView : public ViewController {
public:
    static void Describe(Fields<SceneSwitcherView>& fields);

    /// Closes the top-level view, if one is open, with all above it, and makes this handle's view the next.
    void SwitchScene(ViewHandlePtr nextSceneHandle);
    /// Takes effect when the open view closes by itself.
    void SetNextScene(ViewHandlePtr nextSceneHandle) { _nextViewHandle = std::move(nextSceneHandle); }
    /// Closes the top-level view, if one is open. The stored next view follows, or else the default.
    void ReloadScene();

    /// Whether the force-upgrade view is the next one, or has been pushed.
    [[nodiscard]] bool IsForcingUpgrade() const {
        return _nextViewHandle && _nextViewHandle == _forceUpgradeViewHandle;
    }

    Async<std::any> Behaviour() override;

private:
    Async<> PushViewOf(ViewHandlePtr handle);
    Async<> StayOnForceUpgrade();

    ViewHandlePtr _defaultViewHandle;
    ViewHandlePtr _forceUpgradeViewHandle;
    ViewHandlePtr _nextViewHandle;
    Ref<ViewController> _currentView;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
