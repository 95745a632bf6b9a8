#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Bramblewick {

/// Maps the points of a plane to screen pixels, with perspective where the plane is seen through a camera.
/// The columns are homogeneous: a point lands on (x / z, y / z), and z is 1 without perspective.
struct ScreenTransform {
    /// Whatever is closer to the camera than this is cut off.
    static constexpr float NearestDepth = 0.05f;

    Vec3 AxisX{1, 0, 0};
    Vec3 AxisY{0, 1, 0};
    Vec3 Origin{0, 0, 1};

    /// For an object whose world positions are screen pixels already, as on an overlay canvas.
    static ScreenTransform Flat(const Mat4& localToScreen) {
        return {{localToScreen[0].x, localToScreen[0].y, 0},
                {localToScreen[1].x, localToScreen[1].y, 0},
                {localToScreen[3].x, localToScreen[3].y, 1}};
    }

    Vec3 Homogeneous(Vec2 local) const { return AxisX * local.x + AxisY * local.y + Origin; }

    Vec2 ToScreen(Vec2 local) const;

    /// The point of the plane under a pixel; none when the plane is collapsed or lies behind the camera there.
    std::optional<Vec2> ToLocal(Vec2 pixel) const;

    /// How many pixels one local unit covers along each axis near `local`.
    Vec2 PixelsPerUnit(Vec2 local) const;
};

} // namespace Bramblewick
