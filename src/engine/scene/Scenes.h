#pragma once

#include "engine/scene/SceneLoad.h"
#include "engine/scene/SceneObject.h"

/// Loads the scenes in `scenes/<name>.json`, and searches what is loaded.
namespace Bramblewick::Scenes {

/// Loads over the next frames, also at time scale 0.
std::shared_ptr<SceneLoad> Load(const std::string& name, LoadMode mode = LoadMode::Replace);
/// Loads and activates before it returns. Throws `DataError`, and then changes nothing.
void LoadNow(const std::string& name, LoadMode mode = LoadMode::Replace);
/// Unloads in the next frame. Null when no such scene is loaded.
std::shared_ptr<SceneLoad> Unload(const std::string& name);

[[nodiscard]] bool Exists(std::string_view name);
[[nodiscard]] bool IsLoaded(std::string_view name);
/// The oldest loaded scene, which receives new objects without a parent.
[[nodiscard]] std::string CurrentName();

/// Raised with a scene's name after its creation hooks and before its start hooks.
Event<const std::string&>& OnLoaded();

/// Moves the object out of its scene, so that it outlives scene loads.
void KeepAcrossScenes(const Ref<SceneObject>& object);

/// One hidden object per loaded scene, in draw order, whose children are that scene's root objects.
const std::vector<SceneObject*>& Roots();

/// The first object in scene order that `matches` accepts.
Ref<SceneObject> Search(Inactive inactive, const std::function<bool(SceneObject&)>& matches);
/// Only active objects are found.
Ref<SceneObject> FindByName(std::string_view name);
Ref<SceneObject> FindByTag(std::string_view tag);

/// These also find a component that is disabled or whose creation is under way.
template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    Ref<T> match;
    Search(inactive, [&match](SceneObject& object) { return static_cast<bool>(match = object.Get<T>()); });
    return match;
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const SceneObject* root : Roots()) {
        std::ranges::move(root->GetAllInDescendants<T>(inactive), std::back_inserter(found));
    }
    return found;
}

} // namespace Bramblewick::Scenes
