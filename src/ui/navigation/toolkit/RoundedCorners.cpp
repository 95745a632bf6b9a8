/*
 * Recomputes the corner geometry and passes the radii to the image, on start and whenever the
 * radii or the rectangle change.
 */
#include "ui/navigation/toolkit/RoundedCorners.h"

#include "engine/scene/SceneObject.h"

namespace Bramblewick::Jov::Core::Utils {

void RoundedCorners::Describe(Fields<RoundedCorners>& fields) {
    fields.Add("radiuses", &RoundedCorners::_radiuses).Add("image", &RoundedCorners::_image);
}

void RoundedCorners::SetRadiuses(Vec4 radiuses) {
    _radiuses = radiuses;
    Refresh();
}

void RoundedCorners::Refresh() {
    RecalculateProps(Object().Size());
    (_image ? _image : Object().Get<Image>())->Corners = _radiuses;
}

void RoundedCorners::RecalculateProps(Vec2 size) {
    const Vec2 wNorm{0.7071068f, -0.7071068f};
    const Vec2 hNorm{0.7071068f, 0.7071068f};
    const Vec4& r = _radiuses;

    // wNorm points from top left to bottom right, so those two radii shorten the width and the
    // other two the height. For 100 by 100 with all radii 10, both halves are 180 * 0.7071 / 2,
    // about 63.6.
    const float halfWidth = glm::dot(Vec2(size.x, r.x + r.z - size.y), wNorm) / 2;
    const float halfHeight = glm::dot(Vec2(size.x, size.y - r.w - r.y), hNorm) / 2;
    const Vec2 topEdgeStart{r.x - size.x / 2, size.y / 2};
    const Vec2 toTopCorner = hNorm * glm::dot(Vec2(size.x - r.x - r.y, 0), hNorm);
    rect2props = {topEdgeStart + toTopCorner + wNorm * halfWidth - hNorm * halfHeight, halfWidth, halfHeight};
}

} // namespace Bramblewick::Jov::Core::Utils
