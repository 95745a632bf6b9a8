/*
 * Turns polygons in local coordinates into indexed triangles in homogeneous screen space. Quads
 * and images end up in `AddPolygon`, which projects the corners, tests them against five edges and
 * passes the polygon on whole, passes it on cut, or drops it. `AddFan` then appends the triangles
 * and extends the last run or opens another. The transform and the clip apply to whatever is added
 * after they are set, and the clip is bounded by the screen size, so `Begin` has to come before
 * the rest of a frame.
 */
#include "engine/render/DrawList.h"

#include "engine/render/ConvexPolygon.h"
#include "engine/render/ImagePainter.h"

namespace Bramblewick {

namespace {

/// The four sides of the clip, and the camera's near plane.
constexpr unsigned EdgeCount = 5;

// Negative outside the edge. The screen position is x / z, but comparing x with the limit times z
// avoids a division that fails at 0 and keeps the distance linear, as `Cut` requires. With a left
// limit of 100 and z = 2, x must be at least 200.
float DistanceInside(unsigned edge, Vec3 position, Vec2 clipMin, Vec2 clipMax) {
    switch (edge) {
    case 0:
        return position.z - ScreenTransform::NearestDepth;
    case 1:
        return position.x - clipMin.x * position.z;
    case 2:
        return clipMax.x * position.z - position.x;
    case 3:
        return position.y - clipMin.y * position.z;
    default:
        return clipMax.y * position.z - position.y;
    }
}

// Rounds to the nearest step, so 0.5 becomes 128. Negative values and NaN fail the comparison and
// give 0, which keeps the cast defined.
std::uint8_t ToByte(float value) {
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

// A tint of (1, 0.5, 0, 0.5) at coverage 0.5 has an alpha of 0.25 and gives the bytes 64, 32, 0,
// 64.
std::array<std::uint8_t, 4> Premultiplied(Color color, float coverage) {
    const float alpha = std::min(color.A, 1.0f) * coverage;
    return {ToByte(color.R * alpha), ToByte(color.G * alpha), ToByte(color.B * alpha), ToByte(alpha)};
}

} // namespace

struct DrawList::ScreenPoint {
    Vec3 Position;
    Vec2 Uv;
    float Coverage;

    // Mixing all values by the same t before any division by z keeps the picture in true
    // perspective along a cut.
    friend ScreenPoint Between(const ScreenPoint& from, const ScreenPoint& to, float t) {
        return {LerpUnclamped(from.Position, to.Position, t), LerpUnclamped(from.Uv, to.Uv, t),
                LerpUnclamped(from.Coverage, to.Coverage, t)};
    }
};

void DrawList::Begin(Vec2 screenSize, Color background) {
    _screenSize = screenSize;
    _background = background;
    _transform = {};
    // Reads `_screenSize`, which must therefore be set by now.
    SetClip(std::nullopt);
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

// A clip that misses the screen ends up with a maximum below its minimum on some axis, and then
// lets nothing through.
void DrawList::SetClip(const std::optional<Rect>& clip) {
    _clipMin = clip ? glm::max(clip->Min, 0.0f) : Vec2{};
    _clipMax = clip ? glm::min(clip->Max(), _screenSize) : _screenSize;
}

bool DrawList::IsVisible(const Rect& rect) const {
    const Vec2 min = rect.Min;
    const Vec2 max = rect.Max();
    // A bit survives only if all four corners lie outside that same edge. A rectangle passing
    // diagonally by a corner of the clip may thus count as visible although it is not.
    unsigned allOutside = ~0u;
    for (const Vec2 corner : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}) {
        allOutside &= EdgesCrossed(_transform.Homogeneous(corner));
    }
    return allOutside == 0;
}

void DrawList::AddImage(const Rect& rect, const Sprite& sprite, const ImageStyle& style) {
    PaintImage(*this, rect, sprite, style);
}

void DrawList::AddQuad(const Rect& rect, const Paint& paint) {
    const Vec2 min = rect.Min;
    const Vec2 max = rect.Max();
    const PolygonPoint corners[] = {{min, {0, 0}}, {{max.x, min.y}, {1, 0}}, {max, {1, 1}}, {{min.x, max.y}, {0, 1}}};
    AddPolygon(corners, paint);
}

void DrawList::AddPolygon(std::span<const PolygonPoint> points, const Paint& paint) {
    // The last condition is negated as a whole so that NaN is refused too. More points than the
    // maximum would overrun `projected`.
    if (points.size() < 3 || points.size() > MaxPolygonPoints || !(paint.Tint.A > 0 && paint.Scale > 0)) {
        return;
    }
    std::array<ScreenPoint, MaxPolygonPoints> projected;
    unsigned anyOutside = 0;
    unsigned allOutside = ~0u;
    for (std::size_t i = 0; i < points.size(); ++i) {
        projected[i] = {_transform.Homogeneous(points[i].Position), points[i].Uv, points[i].Coverage};
        const unsigned outside = EdgesCrossed(projected[i].Position);
        anyOutside |= outside;
        allOutside &= outside;
    }
    // The clip is convex, so a polygon with all its corners inside needs no cutting.
    if (anyOutside == 0) {
        AddFan({projected.data(), points.size()}, paint);
    } else if (allOutside == 0) {
        AddClipped({projected.data(), points.size()}, anyOutside, paint);
    }
}

unsigned DrawList::EdgesCrossed(Vec3 position) const {
    unsigned edges = 0;
    for (unsigned edge = 0; edge < EdgeCount; ++edge) {
        // Written so that a position that is not a number lies outside.
        edges |= static_cast<unsigned>(!(DistanceInside(edge, position, _clipMin, _clipMax) >= 0)) << edge;
    }
    return edges;
}

void DrawList::AddClipped(std::span<const ScreenPoint> points, unsigned edges, const Paint& paint) {
    // Cutting a convex polygon along one line adds at most one corner, so 80 corners and 5 edges
    // need room for 85.
    ConvexPolygon<ScreenPoint, MaxPolygonPoints + EdgeCount> polygon(points);
    for (unsigned edge = 0; edge < EdgeCount; ++edge) {
        if (edges & (1u << edge)) {
            polygon = polygon.Cut(
                [&](const ScreenPoint& point) { return DistanceInside(edge, point.Position, _clipMin, _clipMax); });
        }
    }
    // The cuts may leave nothing, or just a point or a line, even though no single edge had all
    // corners outside.
    if (polygon.Points().size() >= 3) {
        AddFan(polygon.Points(), paint);
    }
}

// Needs at least three points, since `count - 2` is unsigned.
void DrawList::AddFan(std::span<const ScreenPoint> points, const Paint& paint) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const auto count = static_cast<std::uint32_t>(points.size());
    const auto fullTint = Premultiplied(paint.Tint, 1);
    for (const ScreenPoint& point : points) {
        const auto tint = point.Coverage == 1 ? fullTint : Premultiplied(paint.Tint, point.Coverage);
        _vertices.push_back({point.Position, point.Uv, tint, paint.Greyscale});
    }
    // Four points give the triangles 0 1 2 and 0 2 3, offset by `first`: indices count from the
    // start of the whole list, not of the run.
    for (std::uint32_t i = 2; i < count; ++i) {
        _indices.push_back(first);
        _indices.push_back(first + i - 1);
        _indices.push_back(first + i);
    }
    // Only the last run can be extended. Joining an earlier one with the same picture would change
    // what lies in front.
    if (_runs.empty() || _runs.back().Source != paint.Source || _runs.back().Scale != paint.Scale) {
        _runs.push_back({paint.Source, paint.Scale, 0, 0});
    }
    _runs.back().VertexCount += count;
    _runs.back().IndexCount += 3 * (count - 2);
}

} // namespace Bramblewick
