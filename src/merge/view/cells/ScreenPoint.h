#pragma once

#include "engine/core/Math.h"

namespace Bramblewick {
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

/// Where an object of the world map is seen, in screen pixels. Without a world camera, its own position.
Vec3 ScreenPointOf(const SceneObject& worldObject);

} // namespace Bramblewick::MergePackage
