#pragma once

#include "game/activators/CustomActivator.h"

/// Shows and hides any object: through its activator when it has one, and else by its active flag.
namespace Bramblewick::WendleCommon::ObjectExtensions {

void CustomActivate(SceneObject& object, bool active, std::optional<float> delay = std::nullopt,
                    ActivatorCallback callback = nullptr);
[[nodiscard]] bool IsActivated(const SceneObject& object);

} // namespace Bramblewick::WendleCommon::ObjectExtensions
