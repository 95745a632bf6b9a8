#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

/// What the components that exist once share. The instance's object carries "Core-" and the component's class as its
/// tag and name, and outlives scene loads; any other object that gets such a component is destroyed at once.
namespace Bramblewick::Jov::Core::Utils::SingleObject {

[[nodiscard]] std::string Tag(std::string_view className);

/// Tags and names the instance's object, and keeps it across scene loads.
void SetUp(SceneObject& object, const std::string& tag);

/// Whether an instance is registered on another object than the one of `component`.
[[nodiscard]] bool IsSecondary(const Component& component, const Component* instance);

/// Destroys the object of `component` when it is secondary, and tells whether it was.
bool DestroyIfSecondary(Component& component, const Component* instance);

} // namespace Bramblewick::Jov::Core::Utils::SingleObject
