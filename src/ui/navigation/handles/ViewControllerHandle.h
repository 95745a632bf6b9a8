#pragma once

#include "engine/data/Asset.h"
#include "ui/navigation/stack/ViewType.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Names one view: its template, and the live instance that every holder of the handle shares.
class ViewControllerHandle : public Asset {
public:
    static void Describe(Fields<ViewControllerHandle>& fields);

    [[nodiscard]] const Ref<SceneObject>& ViewTemplate() const { return _viewTemplate; }
    /// None until the view has registered or was made.
    [[nodiscard]] const Ref<SceneObject>& ViewInstance() const { return _viewInstance; }

    /// The view, made inactive from the template at first use; none when it is not a `T`.
    /// With neither an instance nor a template it is the navigation's lookup by type.
    template <class T>
    Ref<T> View() {
        return View(ViewType::Of<T>()).template As<T>();
    }

    void RegisterInstance(const Component& view) { _viewInstance = &view.Object(); }
    void UnregisterInstance(const Component& /*view*/) { _viewInstance = nullptr; }

private:
    Ref<Component> View(const ViewType& type);

    Ref<SceneObject> _viewTemplate;
    std::string _sceneName;
    Ref<SceneObject> _viewInstance;
    [[maybe_unused]] bool _addedInstance = false;
};

using ViewHandlePtr = std::shared_ptr<ViewControllerHandle>;

/// Handles whose templates the navigation's lookups know from the start.
class ViewControllerHandleList : public Asset {
public:
    static void Describe(Fields<ViewControllerHandleList>& fields);

    [[nodiscard]] const std::vector<ViewHandlePtr>& Handles() const { return _viewControllerHandles; }

private:
    std::vector<ViewHandlePtr> _viewControllerHandles;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
