/*
 * Looks up a component by running `Matches` over the object's components in order and stopping at
 * the first hit; a null object gives null at once.
 */
#include "ui/navigation/stack/ViewType.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

Ref<Component> ViewType::On(const Ref<SceneObject>& object) const {
    if (!object) {
        return nullptr;
    }
    const auto& components = object->Components();
    const auto found = std::ranges::find_if(components, [this](const auto& component) { return Matches(*component); });
    return found == components.end() ? nullptr : found->get();
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
