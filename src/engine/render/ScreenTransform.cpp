/*
 * Converts between plane and pixel coordinates by treating the two axes and the origin as the
 * columns of a 3 by 3 matrix.
 */
#include "engine/render/ScreenTransform.h"

namespace Bramblewick {

Vec2 ScreenTransform::ToScreen(Vec2 local) const {
    const Vec3 point = Homogeneous(local);
    return Vec2(point) / point.z;
}

std::optional<Vec2> ScreenTransform::ToLocal(Vec2 pixel) const {
    const glm::mat3 matrix(AxisX, AxisY, Origin);
    if (glm::determinant(matrix) == 0) {
        return std::nullopt;
    }
    const Vec3 local = glm::inverse(matrix) * Vec3(pixel, 1);
    // Here z is one over the point's depth, so a positive value means the point is in front of the
    // camera.
    return local.z > 0 ? std::optional(Vec2(local) / local.z) : std::nullopt;
}

Vec2 ScreenTransform::PixelsPerUnit(Vec2 local) const {
    const Vec3 point = Homogeneous(local);
    const float inverseDepth = 1 / std::max(point.z, NearestDepth);
    const Vec2 pixel = Vec2(point) * inverseDepth;
    // This is the derivative of the perspective division: moving along an axis shifts the point
    // and also changes its depth. The clamped depth keeps the result finite at or behind the
    // camera.
    return Vec2(glm::length(Vec2(AxisX) - pixel * AxisX.z), glm::length(Vec2(AxisY) - pixel * AxisY.z)) * inverseDepth;
}

} // namespace Bramblewick
