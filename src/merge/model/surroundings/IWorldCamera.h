#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Bramblewick::MergePackage {

/// What the board needs of the camera that looks at the world map.
class IWorldCamera {
public:
    Event<> OnCameraMoveFinished;

    [[nodiscard]] virtual bool Moving() const = 0;
    /// In screen pixels.
    [[nodiscard]] virtual Vec2 WorldToScreenPoint(Vec3 worldPosition) const = 0;

protected:
    ~IWorldCamera() = default;
};

} // namespace Bramblewick::MergePackage
