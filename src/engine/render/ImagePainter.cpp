/*
 * Turns a sprite and its style into polygons for a `DrawList`. `PaintImage` describes the image as
 * a `Layer`, derives a second one for an outline, and has a `LayerPainter` draw the outline first
 * so that it lies behind. Hard-edged layers become one quad per patch of the picture. Rounded,
 * smoothed and radially filled ones are built as a polygon with a fading band around it, then cut
 * by the sweep, the linear fill and the slices before they get their picture coordinates. Geometry
 * stays in local units, and `_pixelsPerUnit` serves wherever a width is meant in pixels.
 */
#include "engine/render/ImagePainter.h"

#include "engine/render/ConvexPolygon.h"
#include "engine/render/OutlinePicture.h"
#include "engine/render/SpriteImage.h"

#include <numbers>

namespace Bramblewick {

// Leaves `Uv` empty, as `AddMapped` sets it after the last cut. It must stay outside the unnamed
// namespace: `ConvexPolygon` finds it through the namespace of `PolygonPoint`, and that lookup
// does not see into an unnamed one.
static PolygonPoint Between(const PolygonPoint& from, const PolygonPoint& to, float t) {
    return {LerpUnclamped(from.Position, to.Position, t), {}, LerpUnclamped(from.Coverage, to.Coverage, t)};
}

namespace {

using Polygon = ConvexPolygon<PolygonPoint, DrawList::MaxPolygonPoints>;

constexpr float Pi = std::numbers::pi_v<float>;
// Four corners of up to 17 points make 68. A sweep adds at most 3 more and the cuts to a slice 4,
// so 75 points still fit the polygon's 80.
constexpr int MaxCornerSegments = 16;

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// A negative margin shrinks the rectangle, which `ImageLayer` relies on to fit a picture that
// keeps its proportions.
Rect Grown(const Rect& rect, Vec2 margin) {
    return {rect.Min - margin, rect.Size + 2.0f * margin};
}

/// A rectangle that shows a part of the picture.
struct Patch {
    Vec2 Min;
    Vec2 Max;
    Vec2 UvMin;
    Vec2 UvMax;

    // Points of the fading band lie outside the patch and are clamped to its edge. Needs a patch
    // with some extent on both axes, or it would divide by 0.
    Vec2 UvAt(Vec2 position) const {
        return UvMin + (UvMax - UvMin) * glm::clamp((position - Min) / (Max - Min), 0.0f, 1.0f);
    }
};

/// One picture laid over a rectangle: an image, or the outline behind it.
struct Layer {
    Rect Area;
    /// Null for plain colour.
    const Picture* Source;
    SliceBorder Border;
    /// Local units per unit of the picture.
    Vec2 Stretch;
    CornerRadii Corners;
    Color Tint;
    float Greyscale;
};

// Keeps references to the list, the layer and the style, so all three must outlive it.
class LayerPainter {
public:
    LayerPainter(DrawList& list, const Layer& layer, const ImageStyle& style)
        : _list(list),
          _layer(layer),
          _style(style),
          _pixelsPerUnit(list.Transform().PixelsPerUnit(layer.Area.Center())) {}

    void Run() {
        // Negated so that NaN is refused along with 0, before `PixelSize` divides by the scale.
        if (!(_pixelsPerUnit.x > 0 && _pixelsPerUnit.y > 0) || !_list.IsVisible(_layer.Area)) {
            return;
        }
        // Has to be set before any patch is visited, since `ForEachPatch` works out its inset from
        // the scale.
        _paint = {_layer.Source, _layer.Source ? PictureScale() : 1, _layer.Tint, _layer.Greyscale};
        if (!HasSmoothEdge() && !IsRadial()) {
            ForEachPatch(LinearFillArea(_layer.Area), [this](const Patch& patch, Vec2 min, Vec2 max) {
                const Vec2 from = patch.UvAt(min);
                const Vec2 to = patch.UvAt(max);
                const PolygonPoint quad[] = {
                    {min, from}, {{max.x, min.y}, {to.x, from.y}}, {max, to}, {{min.x, max.y}, {from.x, to.y}}};
                _list.AddPolygon(quad, _paint);
            });
        } else {
            AddSmoothShape();
        }
    }

private:
    // An amount of 1 or more counts as not filled at all, so a complete radial fill can still take
    // the quick path with quads.
    bool IsPartlyFilled() const { return _style.Mode == ImageMode::Filled && _style.FillAmount < 1; }
    bool IsRadial() const { return IsPartlyFilled() && _style.Fill == FillMethod::Radial; }
    bool IsSliced() const { return _layer.Border != SliceBorder{}; }
    float PixelSize() const { return 2 / (_pixelsPerUnit.x + _pixelsPerUnit.y); }

    /// Upright edges stay hard, so that neighbours meet without a seam.
    bool HasSmoothEdge() const {
        // The product is near 0 when the axis runs along either screen axis, so quarter turns
        // count as upright. The limit is relative to the axis's length: in a flat transform it is
        // about 0.0001 radians.
        const Vec3 axis = _list.Transform().AxisX;
        const bool slanted = std::abs(axis.x * axis.y) > 1e-4f * glm::dot(axis, axis);
        return _layer.Corners != CornerRadii{} || (slanted && !_layer.Source);
    }

    /// A picture pulled far along one axis has little detail along it, so that axis does not set the resolution.
    float PictureScale() const {
        // The root takes over once one axis has more than twice the scale of the other: 4 by 1
        // gives 2.83 instead of 4, while 1.5 by 1 stays at 1.5.
        const Vec2 scale = _pixelsPerUnit * _layer.Stretch;
        return std::min(std::max(scale.x, scale.y), std::sqrt(2 * scale.x * scale.y));
    }

    // A width of 200 filled to 0.25 has 150 empty and keeps 50, at the right end if the origin is
    // `FillOrigin::Right` and at the left otherwise. The picture is not squeezed, because patches
    // are still laid out over the full area.
    Rect LinearFillArea(Rect area) const {
        if (IsPartlyFilled() && !IsRadial()) {
            const int axis = _style.Fill == FillMethod::Horizontal ? 0 : 1;
            const float empty = area.Size[axis] * (1 - _style.FillAmount);
            area.Size[axis] -= empty;
            area.Min[axis] += _style.Origin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top) ? empty : 0;
        }
        return area;
    }

    /// Visits the whole picture, or each of its nine slices, with the corners of what lies inside `limit`.
    template <class Visit>
    void ForEachPatch(const Rect& limit, Visit visit) const {
        const Rect& area = _layer.Area;
        if (!IsSliced()) {
            visit(Patch{area.Min, area.Max(), {0, 0}, {1, 1}}, limit.Min, limit.Max());
            return;
        }
        const Vec2 low(_layer.Border.Left, _layer.Border.Bottom);
        const Vec2 high(_layer.Border.Right, _layer.Border.Top);
        const Vec2 size = _layer.Source->Size();
        // Where the slices meet in local units. A picture 100 wide with borders of 20, at a
        // stretch of 1 over an area from 0 to 300, has stops at 0, 20, 280, 300 and picture
        // coordinates 0, 0.2, 0.8, 1.
        const Vec2 stops[] = {area.Min, area.Min + low * _layer.Stretch, area.Max() - high * _layer.Stretch,
                              area.Max()};
        // The outer cuts are the limit itself, which may reach beyond the area, so that the outer
        // slices take in the fading band.
        const Vec2 cuts[] = {limit.Min, glm::clamp(stops[1], limit.Min, limit.Max()),
                             glm::clamp(stops[2], limit.Min, limit.Max()), limit.Max()};
        const Vec2 uvs[] = {{0, 0}, low / size, 1.0f - high / size, {1, 1}};
        // The stretched middle keeps clear of the border's pixels, which it would smear far inwards.
        const Vec2 middleInset = glm::min(1.5f / (_paint.Scale * size), (uvs[2] - uvs[1]) / 2.0f);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Takes x from the column and y from the row, so four stops per axis describe all
                // nine slices.
                const auto pick = [&](const Vec2* grid, int step) { return Vec2(grid[x + step].x, grid[y + step].y); };
                const Vec2 inset = middleInset * Vec2(x == 1, y == 1);
                const Patch patch{pick(stops, 0), pick(stops, 1), pick(uvs, 0) + inset, pick(uvs, 1) - inset};
                // Skips slices without extent, which `UvAt` could not map, and those that the
                // limit cuts away.
                if (patch.Min.x < patch.Max.x && patch.Min.y < patch.Max.y && cuts[x].x < cuts[x + 1].x &&
                    cuts[y].y < cuts[y + 1].y) {
                    visit(patch, pick(cuts, 0), pick(cuts, 1));
                }
            }
        }
    }

    /// The rounded rectangle, and around it a band one pixel wide that fades out.
    void AddSmoothShape() {
        const Rect& area = _layer.Area;
        const float largest = std::min(area.Size.x, area.Size.y) / 2;
        // Half a pixel to each side, so the band straddles the true edge. In a very thin shape it
        // is limited to half the shorter side.
        const float fade = std::min(PixelSize() / 2, largest);
        const CornerRadii& corners = _layer.Corners;
        // The order follows the angle below: corner 0 covers 0 to 90 degrees, the top right, and
        // the rest go on counterclockwise. `sides` must keep the same order.
        const float radii[] = {corners.TopRight, corners.TopLeft, corners.BottomLeft, corners.BottomRight};
        const Vec2 sides[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

        Polygon inner;
        Polygon outer;
        for (int corner = 0; corner < 4; ++corner) {
            // At least `fade`, so that the inner radius does not turn negative. A square corner
            // thus has all its inner points in one place, with the outer ones in an arc around it.
            const float radius = std::clamp(radii[corner], fade, largest);
            const Vec2 center = area.Center() + sides[corner] * (area.Size / 2.0f - radius);
            // More segments for larger arcs: a radius of 16 pixels gives 1 + 1.3 * 4 = 6.2, hence
            // 6. There is at least one, so the division by `segments` holds.
            const int segments =
                static_cast<int>(std::fmin(1 + 1.3f * std::sqrt(radius / PixelSize()), MaxCornerSegments));
            for (int i = 0; i <= segments; ++i) {
                const Vec2 normal = Direction((static_cast<float>(corner) + static_cast<float>(i) / segments) * Pi / 2);
                inner.Add({center + normal * (radius - fade), {}, 1});
                outer.Add({center + normal * (radius + fade), {}, 0});
            }
        }
        // May overwrite the points' `Uv`, but not their positions or coverage, which the band
        // reuses.
        AddFilledPart(inner.Points());
        const auto in = inner.Points();
        const auto out = outer.Points();
        // Points of equal index share a normal, so each pair of neighbours spans one quad, with
        // the last joining up with the first.
        for (std::size_t i = 0; i < in.size(); ++i) {
            const std::size_t next = (i + 1) % in.size();
            PolygonPoint band[] = {in[i], out[i], out[next], in[next]};
            AddFilledPart(band);
        }
    }

    void AddFilledPart(std::span<PolygonPoint> points) {
        if (IsRadial()) {
            AddSweep(Polygon(points));
        } else {
            AddTextured(points);
        }
    }

    /// Each half turn is convex, so the sweep is cut out of the two halves separately.
    void AddSweep(const Polygon& shape) {
        const float turn = _style.Clockwise ? -1 : 1;
        // The origin's value counts quarter turns: 0 starts at minus 90 degrees, pointing down,
        // and 1 at 0 degrees, pointing right.
        const float start = (static_cast<float>(_style.Origin) - 1) * Pi / 2;
        // Makes a distance that is positive for the half turn following the given angle, in the
        // direction of the sweep.
        const auto past = [&](float swept) {
            const Vec2 normal = turn * Direction(start + turn * swept + Pi / 2);
            return [normal, center = _layer.Area.Center()](const PolygonPoint& point) {
                return glm::dot(point.Position - center, normal);
            };
        };
        const float swept = _style.FillAmount * 2 * Pi;
        // At 0.75 the sweep is 270 degrees: the first 180 are drawn in full here, and the other
        // half is cut at its end below. At 0.25 the first half alone is cut, at 90 degrees.
        if (swept >= Pi) {
            AddTextured(shape.Cut(past(0)).Points());
        }
        const Polygon lastHalf = shape.Cut(past(swept >= Pi ? Pi : 0));
        const auto pixelsToEnd = [&, pastEnd = past(swept)](const PolygonPoint& point) {
            return -pastEnd(point) / PixelSize();
        };
        // Solid up to one pixel before the end. The last pixel is drawn separately, so that its
        // coverage can fall from 1 to 0.
        AddTextured(lastHalf.Cut([&](const PolygonPoint& point) { return pixelsToEnd(point) - 1; }).Points());
        Polygon edge = lastHalf.Cut(pixelsToEnd).Cut([&](const PolygonPoint& point) { return 1 - pixelsToEnd(point); });
        for (PolygonPoint& point : edge.Points()) {
            // Multiplied rather than set, as points from the outer band already carry a coverage
            // of their own.
            point.Coverage *= Clamp01(pixelsToEnd(point));
        }
        AddTextured(edge.Points());
    }

    void AddTextured(std::span<PolygonPoint> points) {
        // With one patch and no linear fill there is nothing to cut away, so the points are mapped
        // in place.
        const bool isWhole = !IsSliced() && (!IsPartlyFilled() || IsRadial());
        // Grown by a whole pixel, which exceeds the half pixel that the band reaches outwards, so
        // the outer edge keeps its fade.
        ForEachPatch(LinearFillArea(Grown(_layer.Area, Vec2(PixelSize()))),
                     [&](const Patch& patch, Vec2 min, Vec2 max) {
                         if (isWhole) {
                             AddMapped(points, patch);
                             return;
                         }
                         // Cuts a copy, because the same points are needed again for the next
                         // slice.
                         AddMapped(Polygon(points)
                                       .Cut([&](const PolygonPoint& point) { return point.Position.x - min.x; })
                                       .Cut([&](const PolygonPoint& point) { return max.x - point.Position.x; })
                                       .Cut([&](const PolygonPoint& point) { return point.Position.y - min.y; })
                                       .Cut([&](const PolygonPoint& point) { return max.y - point.Position.y; })
                                       .Points(),
                                   patch);
                     });
    }

    void AddMapped(std::span<PolygonPoint> points, const Patch& patch) {
        for (PolygonPoint& point : points) {
            point.Uv = patch.UvAt(point.Position);
        }
        _list.AddPolygon(points, _paint);
    }

    DrawList& _list;
    const Layer& _layer;
    const ImageStyle& _style;
    Vec2 _pixelsPerUnit;
    Paint _paint;
};

/// Borders that do not fit shrink alike in both directions, which keeps round corners round.
float FittingBorderScale(Vec2 borders, Vec2 size, float wanted) {
    // Borders of 40 in a size of 30, wanted at 1, get a scale of 0.75 and just fill it. The 1 in
    // the maximum keeps borders that fit from growing.
    const Vec2 needed = borders * wanted;
    return wanted / std::max({1.0f, needed.x / size.x, needed.y / size.y});
}

Layer ImageLayer(const Rect& rect, const SpriteImage* image, const ImageStyle& style) {
    Layer layer{rect, image, {}, {1, 1}, style.Corners, style.Tint, style.Greyscale};
    if (!image) {
        return layer;
    }
    layer.Stretch = rect.Size / image->Size();
    if (style.Mode != ImageMode::Plain && image->Border() != SliceBorder{}) {
        layer.Border = image->Border();
        const Vec2 borders(layer.Border.Left + layer.Border.Right, layer.Border.Top + layer.Border.Bottom);
        const Vec2 borderScale(FittingBorderScale(borders, rect.Size, style.BorderScale));
        // Picks per axis: one with borders takes their scale, and one without keeps the stretch of
        // the whole picture.
        layer.Stretch = glm::mix(layer.Stretch, borderScale, glm::greaterThan(borders, Vec2{}));
    } else if (style.PreserveAspect) {
        // A picture of 100 by 50 in a rectangle of 200 by 200 has stretches of 2 and 4. Both
        // become 2, and the area shrinks to 200 by 100 around the same centre.
        layer.Stretch = Vec2(std::min(layer.Stretch.x, layer.Stretch.y));
        layer.Area = Grown(rect, (image->Size() * layer.Stretch - rect.Size) / 2.0f);
    }
    return layer;
}

Layer OutlineLayer(Layer layer, float width, Color color) {
    // The outline fades along with the image.
    layer.Tint = color.WithAlpha(color.A * layer.Tint.A);
    layer.Greyscale = 0;
    // Adding the width to each radius keeps the outline equally wide around a corner, so a square
    // one gets a radius of `width`. A picture without rounded corners is left to the outline
    // picture's own shape.
    if (!layer.Source || layer.Corners != CornerRadii{}) {
        const auto [topLeft, topRight, bottomRight, bottomLeft] = layer.Corners;
        layer.Corners = {topLeft + width, topRight + width, bottomRight + width, bottomLeft + width};
    }
    if (!layer.Source) {
        layer.Area = Grown(layer.Area, Vec2(width));
        return layer;
    }
    // Converts the width to units of the picture by the mean stretch: 3 at stretches of 1 and 2
    // asks for 2.
    const OutlinePicture& outline = layer.Source->Outline(2 * width / (layer.Stretch.x + layer.Stretch.y));
    const float margin = outline.Margin();
    layer.Source = &outline;
    layer.Area = Grown(layer.Area, margin * layer.Stretch);
    // The margin moves each slice boundary further from the picture's edge, so the borders grow by
    // it to match the slices of the image.
    if (const SliceBorder border = layer.Border; border != SliceBorder{}) {
        layer.Border = {border.Left + margin, border.Top + margin, border.Right + margin, border.Bottom + margin};
    }
    return layer;
}

} // namespace

void PaintImage(DrawList& list, const Rect& rect, const Sprite& sprite, const ImageStyle& style) {
    const bool isEmptyFill = style.Mode == ImageMode::Filled && !(style.FillAmount > 0);
    // A fully transparent tint drops the outline as well. The negations also refuse NaN.
    if (!(rect.Size.x > 0 && rect.Size.y > 0 && style.Tint.A > 0) || isEmptyFill) {
        return;
    }
    const Layer layer = ImageLayer(rect, sprite.Image(), style);
    if (style.OutlineWidth > 0) {
        // The outline's layer is a temporary that lasts until the end of this statement, which is
        // as long as the painter refers to it.
        LayerPainter(list, OutlineLayer(layer, style.OutlineWidth, style.OutlineColor), style).Run();
    }
    LayerPainter(list, layer, style).Run();
}

} // namespace Bramblewick
