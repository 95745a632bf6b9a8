/*
 * Works out how inherited zoom, shading and clipping apply to an object.
 */
#include "engine/ui/UiElement.h"

namespace Bramblewick {

ScreenTransform UiState::DrawnTransform() const {
    // The offset is scaled by z so that, after the division by z, each point moves by exactly
    // `ZoomOffset`.
    const auto zoomed = [this](Vec3 column) { return Vec3(Vec2(column) * Zoom + ZoomOffset * column.z, column.z); };
    return {zoomed(Transform.AxisX), zoomed(Transform.AxisY), zoomed(Transform.Origin)};
}

Color UiState::Shade(Color color) const {
    return color * Color{Brightness, Brightness, Brightness, Opacity};
}

void UiState::ClipTo(const Rect& local) {
    Vec2 low = Transform.ToScreen(local.Min);
    Vec2 high = low;
    // All four corners count, since a rotated rectangle may have its extremes at any of them.
    for (const Vec2 corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 pixel = Transform.ToScreen(local.Min + local.Size * corner);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    if (Clip) {
        low = glm::max(low, Clip->Min);
        high = glm::min(high, Clip->Max());
    }
    // Rectangles that do not meet give an empty clip, not a negative size.
    Clip = Rect{low, glm::max(high - low, Vec2(0))};
}

} // namespace Bramblewick
