/*
 * Runs a loop that pushes a top-level view, waits until that push ends and then takes the next
 * handle from `_nextViewHandle`. `SwitchScene` and `ReloadScene` steer it from outside by popping
 * the open view, which lets the awaited push return.
 */
#include "ui/navigation/views/SceneSwitcherView.h"

#include "engine/core/Log.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void SceneSwitcherView::Describe(Fields<SceneSwitcherView>& fields) {
    fields.Inherit<ViewController>()
        .Add("defaultViewHandle", &SceneSwitcherView::_defaultViewHandle)
        .Add("forceUpgradeViewHandle", &SceneSwitcherView::_forceUpgradeViewHandle);
}

void SceneSwitcherView::SwitchScene(ViewHandlePtr nextSceneHandle) {
    ReloadScene();
    SetNextScene(std::move(nextSceneHandle));
}

void SceneSwitcherView::ReloadScene() {
    if (_currentView) {
        _currentView->PopHierarchy();
    }
}

Async<std::any> SceneSwitcherView::Behaviour() {
    // A handle stored before the next frame is already seen by the first round.
    co_await NextFrame();
    if (_nextViewHandle) {
        Log::Info("Starting scene: {0}", _nextViewHandle->Name());
    }
    while (!CancelToken().IsCancelled()) {
        if (!_nextViewHandle) {
            // Still null when no default is set, which `PushViewOf` answers with a `logic_error`.
            _nextViewHandle = _defaultViewHandle;
        }
        if (IsForcingUpgrade()) {
            // Has no normal end, so the push below is not reached after it. `_nextViewHandle` is
            // not cleared on this path, which keeps `IsForcingUpgrade` true.
            co_await StayOnForceUpgrade();
        }
        // The slot is emptied before the push, so a handle stored while the view is open survives
        // for the next round.
        co_await PushViewOf(std::exchange(_nextViewHandle, nullptr));
        // The push may have ended inside `SwitchScene`, which has yet to store its handle.
        co_await NextFrame();
    }
    co_return {};
}

Async<> SceneSwitcherView::PushViewOf(ViewHandlePtr handle) {
    if (!handle) {
        throw std::logic_error("The scene switcher has no default view");
    }
    _currentView = handle->View<ViewController>();
    co_await _currentView->Push();
}

Async<> SceneSwitcherView::StayOnForceUpgrade() {
    constexpr int IdleMilliseconds = 10'000;
    co_await PushViewOf(_forceUpgradeViewHandle);
    while (true) {
        co_await DelayMilliseconds(IdleMilliseconds);
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
