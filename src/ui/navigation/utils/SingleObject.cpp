/*
 * Gives components that exist once a common tag, persistence across scene loads and a way to
 * destroy duplicates. The registered instance is passed in by the caller, so no state is kept
 * here.
 */
#include "ui/navigation/utils/SingleObject.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace Bramblewick::Jov::Core::Utils::SingleObject {

std::string Tag(std::string_view className) {
    return "Core-" + std::string(className);
}

void SetUp(SceneObject& object, const std::string& tag) {
    object.SetTag(tag);
    object.SetName(tag);
    Scenes::KeepAcrossScenes(&object);
}

bool IsSecondary(const Component& component, const Component* instance) {
    // Objects are compared, not components, and with a null instance nobody is secondary, so the
    // first one can register.
    return instance && &instance->Object() != &component.Object();
}

bool DestroyIfSecondary(Component& component, const Component* instance) {
    if (!IsSecondary(component, instance)) {
        return false;
    }
    DestroyNow(Ref(&component.Object()));
    return true;
}

} // namespace Bramblewick::Jov::Core::Utils::SingleObject
