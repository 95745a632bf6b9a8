/*
 * Ties a scene to the time a view spends on the navigation stack. `Show` loads the scene,
 * `Behaviour` waits for the child view or for cancellation and then pops, and `Hide` unloads an
 * additive scene. Loading and unloading both go through `Completion`, which polls the engine's
 * load object and rethrows its error to whoever awaits.
 */
#include "ui/navigation/views/LoadSceneView.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

Async<> Completion(std::shared_ptr<SceneLoad> load) {
    // A null load counts as finished, so nothing is awaited or thrown for it.
    co_await Until([load] { return !load || load->IsDone; });
    if (load && load->Error) {
        std::rethrow_exception(load->Error);
    }
}

/// Has no owner, since a load that replaces the scenes may destroy the view that began it.
Async<> LoadWithTimeStopped(std::string sceneName, LoadMode mode) {
    Time::SetScale(0);
    try {
        co_await Completion(Scenes::Load(sceneName, mode));
    } catch (...) {
        // Without this a failed load would leave game time at 0.
        Time::SetScale(1);
        throw;
    }
    Time::SetScale(1);
}

} // namespace

void LoadSceneView::Describe(Fields<LoadSceneView>& fields) {
    fields.Inherit<ViewController>()
        .Add("sceneName", &LoadSceneView::_sceneName)
        .Add("loadAdditive", &LoadSceneView::_loadAdditive)
        .Add("childViewHandle", &LoadSceneView::_childViewHandle);
}

Async<> LoadSceneView::Show() {
    // A scene that is already current is not loaded again, and the time scale is left alone.
    if (Scenes::CurrentName() == _sceneName) {
        return {};
    }
    return LoadWithTimeStopped(_sceneName, _loadAdditive ? LoadMode::Additive : LoadMode::Replace);
}

Async<> LoadSceneView::Hide() {
    return _loadAdditive ? Completion(Scenes::Unload(_sceneName)) : Async<>();
}

Async<std::any> LoadSceneView::Behaviour() {
    co_await (_childViewHandle ? _childViewHandle->View<ViewController>()->Push() : WhenCancelled(CancelToken()));
    Pop();
    co_return {};
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
