/*
 * Finds views by type, or by type and name, and caches what it finds. A lookup goes from cheap to
 * costly: the cache maps, the known view objects, the templates, and at last a search through the
 * scenes, which is logged as an error. A template that matches is instantiated on demand under the
 * template parent and then counts as a known view. `BuildRegistry` collects the handles and their
 * templates, so it has to run before a lookup can fall back on those templates.
 */
#include "ui/navigation/stack/AsyncNavigation.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

using Objects = std::vector<Ref<SceneObject>>;

/// The first live object that has a component of the type, and the name if one is given.
Ref<SceneObject> FirstWith(const Objects& objects, const ViewType& type, std::optional<std::string_view> name = {}) {
    const auto found = std::ranges::find_if(
        objects, [&](const Ref<SceneObject>& object) { return type.On(object) && (!name || object->Name() == *name); });
    return found == objects.end() ? nullptr : *found;
}

template <class Map>
Ref<Component> Cached(const Map& cache, const typename Map::key_type& key) {
    const auto found = cache.find(key);
    return found == cache.end() ? nullptr : found->second;
}

void AnnounceSlowSearch(std::string_view wanted) {
    Log::Error("View {0} not present in list, searching for view in all objects. Slow and not guaranteed to find it",
               wanted);
}

} // namespace

void AsyncNavigation::BuildRegistry() {
    for (const auto& list : _handleLists) {
        // A null list counts as an empty one, and a handle found in several lists is kept once, at
        // its first position.
        for (const ViewHandlePtr& handle : list ? list->Handles() : std::vector<ViewHandlePtr>()) {
            if (handle && !Lists::Contains(_viewHandles, handle)) {
                _viewHandles.push_back(handle);
            }
        }
    }
    for (const ViewHandlePtr& handle : _viewHandles) {
        if (handle && handle->ViewTemplate()) {
            AddToTemplates(handle->ViewTemplate());
        }
    }
}

bool AsyncNavigation::HasViewTemplate(const Ref<SceneObject>& viewTemplate) const {
    return Lists::Contains(_viewTemplates, viewTemplate);
}

void AsyncNavigation::AddToViews(const Component& view) {
    AddViewObject(&view.Object());
}

void AsyncNavigation::AddViewObject(const Ref<SceneObject>& object) {
    // Entries whose object is gone read as null, and are swept out at each addition.
    std::erase_if(_views, [](const Ref<SceneObject>& view) { return !view; });
    Lists::AppendOnce(_views, object);
}

void AsyncNavigation::RemoveFromViews(const Component& view) {
    std::erase(_views, Ref(&view.Object()));
    _nameToViewMap.erase(view.Object().Name());
    // One view can be cached under several types, such as its own and a base, so the loop does not
    // stop at the first hit. Cleared entries stay in the map as null, which `Cached` returns just
    // like a missing key.
    for (auto& [type, cached] : _typeToViewMap) {
        if (cached == &view) {
            cached = nullptr;
        }
    }
}

Ref<Component> AsyncNavigation::GetViewController(const ViewType& type) {
    if (const Ref<Component> cached = Cached(_typeToViewMap, type.Id)) {
        return cached;
    }
    Ref<SceneObject> object = FirstWith(_views, type);
    // With a known view in hand `viewTemplate` is null, so no template is searched or
    // instantiated.
    if (const Ref<SceneObject> viewTemplate = object ? nullptr : FirstWith(_viewTemplates, type)) {
        object = GetTemplateInstance(viewTemplate);
    }
    if (!object) {
        AnnounceSlowSearch(ReadableTypeName(type.Id));
        object = Scenes::Search(Inactive::Skip,
                                [&type](SceneObject& candidate) { return static_cast<bool>(type.On(&candidate)); });
    }
    const Ref<Component> view = type.On(object);
    // A miss is not cached: the next call for the type goes through all the steps again, the slow
    // one included.
    if (view) {
        _typeToViewMap[type.Id] = view;
    }
    return view;
}

// The instance is returned even if it has no component of the type; only the caching is left out
// then.
Ref<SceneObject> AsyncNavigation::GetViewController(const ViewType& type, const Ref<SceneObject>& viewTemplate) {
    const Ref<SceneObject> instance = GetTemplateInstance(viewTemplate);
    RememberByName(type, instance);
    return instance;
}

Ref<Component> AsyncNavigation::GetViewWithName(const ViewType& type, const std::string& viewName) {
    // The type map holds one view per type, so its entry counts only if the name fits too.
    if (const Ref<Component> view = Cached(_typeToViewMap, type.Id); view && view->Object().Name() == viewName) {
        return view;
    }
    if (const Ref<Component> view = Cached(_nameToViewMap, viewName)) {
        // The name map is not keyed by type. A view cached as `Shop` but asked for with a type it
        // does not have throws here, and the later steps are not tried.
        if (!type.Matches(*view)) {
            throw std::logic_error(fmt::format("The view {0} is not of type {1}", viewName, ReadableTypeName(type.Id)));
        }
        return view;
    }
    if (const Ref<SceneObject> object = FirstWith(_views, type, viewName)) {
        return RememberByName(type, object);
    }
    if (const Ref<SceneObject> viewTemplate = FirstWith(_viewTemplates, type, viewName)) {
        return RememberByName(type, GetTemplateInstance(viewTemplate));
    }
    AnnounceSlowSearch("with name " + viewName);
    return RememberByName(type, Scenes::FindByName(viewName));
}

Ref<Component> AsyncNavigation::RememberByName(const ViewType& type, const Ref<SceneObject>& object) {
    const Ref<Component> view = type.On(object);
    if (view) {
        // The type keeps its first entry while the name takes the newest. If views `A` and `B` of
        // one type are remembered in turn, the type still leads to `A`, but both names are found.
        _typeToViewMap.try_emplace(type.Id, view);
        _nameToViewMap[object->Name()] = view;
    }
    return view;
}

Ref<SceneObject> AsyncNavigation::GetTemplateInstance(const Ref<SceneObject>& viewTemplate) {
    const auto earlier = std::ranges::find_if(_instantiatedViews, [&](const Ref<SceneObject>& instance) {
        return instance && instance->Name() == viewTemplate->Name();
    });
    Ref<SceneObject> instance = earlier == _instantiatedViews.end() ? nullptr : *earlier;
    if (!instance) {
        instance = Instantiate(viewTemplate, TemplateParent());
        // The search above matches instances to templates by name, so without the exact name the
        // next call would make a second instance.
        instance->SetName(viewTemplate->Name());
        // Kept inactive until it is pushed; the base `Show` activates it.
        instance->SetActive(false);
        _instantiatedViews.push_back(instance);
    }
    // Done for a reused instance as well, because `RemoveFromViews` may have taken it off the
    // list.
    AddViewObject(instance);
    return instance;
}

Ref<SceneObject> AsyncNavigation::TemplateParent() const {
    // Not through `View`: without an instance, that would ask for the template parent again.
    if (!_templateInstantiationParent || !_templateInstantiationParent->ViewInstance()) {
        throw std::logic_error("The navigation has no template parent: its handle must be set, and name a live view");
    }
    return _templateInstantiationParent->ViewInstance();
}

// Views with another parent keep their place among their siblings. The parent is needed for those
// too, since `TemplateParent` throws without one and the push then fails.
void AsyncNavigation::EnsureInstantiatedViewOnTop(const ViewController& view) const {
    if (view.Object().Parent() == TemplateParent()) {
        view.Object().MoveToLast();
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
