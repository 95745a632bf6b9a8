/*
 * Finds the component that should exist only once by its run-time class, takes its object out of
 * its scene, and supplies the warning and object name for such components.
 */
#include "engine/scene/Singletons.h"

#include "engine/core/Log.h"

namespace Bramblewick::Singletons {

Ref<Component> Adopt(const ClassInfo& type) {
    // Inactive objects are skipped by default, so an instance on one is not found and FindOrCreate
    // makes another.
    std::vector<Ref<Component>> found = Scenes::FindAll<Component>();
    std::erase_if(found, [&type](const Ref<Component>& component) { return !type.IsInstance(*component); });
    if (found.empty()) {
        return nullptr;
    }
    if (found.size() > 1) {
        Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                   "Reopening the scene might fix it.");
    } else {
        Log::Info("[Singleton] Using instance already created: {0}", found.front()->Object().Name());
        Scenes::KeepAcrossScenes(&found.front()->Object());
    }
    return found.front();
}

void WarnOfDestroyedInstance(const ClassInfo& type) {
    Log::Warning(
        "[Singleton] Instance '{0}' already destroyed on application quit. Won't create again - returning null.",
        type.QualifiedName());
}

// FindOrCreate sets this last, replacing the name that the template or Create gave.
std::string ObjectName(const ClassInfo& type) {
    return "(singleton) " + type.QualifiedName();
}

} // namespace Bramblewick::Singletons
