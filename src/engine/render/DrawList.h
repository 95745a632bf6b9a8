#pragma once

#include "engine/core/Math.h"
#include "engine/render/ImageStyle.h"
#include "engine/render/ScreenTransform.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Bramblewick {

class Picture;
class Sprite;

struct DrawVertex {
    /// Homogeneous screen pixels; see `ScreenTransform`.
    Vec3 Position;
    /// From (0, 0) at the picture's bottom left to (1, 1) at its top right.
    Vec2 Uv;
    /// Premultiplied RGBA.
    std::array<std::uint8_t, 4> Tint;
    float Greyscale;

    bool operator==(const DrawVertex&) const = default;
};

/// Consecutive vertices that show one picture.
struct DrawRun {
    /// Null for plain colour.
    const Picture* Source;
    /// Screen pixels per unit of the picture.
    float Scale;
    std::uint32_t VertexCount;
    std::uint32_t IndexCount;

    bool operator==(const DrawRun&) const = default;
};

/// What a polygon is filled with.
struct Paint {
    /// Null for plain colour. Must live until the frame is drawn.
    const Picture* Source = nullptr;
    /// Screen pixels per unit of the picture, from which the back end chooses a resolution.
    float Scale = 1;
    Color Tint{1, 1, 1, 1};
    float Greyscale = 0;
};

struct PolygonPoint {
    Vec2 Position;
    Vec2 Uv;
    /// Multiplies the opacity; falls to 0 across a smoothed edge.
    float Coverage = 1;
};

/// One frame as triangles, back to front. Masks, fills and round corners are cut into the geometry, and tint and
/// greyscale ride on the vertices, so nothing here breaks a batch. Whatever is off screen, fully transparent or empty
/// is dropped. The storage is kept from frame to frame.
class DrawList {
public:
    /// The most corners that `AddPolygon` takes.
    static constexpr std::size_t MaxPolygonPoints = 80;

    /// Empties the list and resets the transform and the clip.
    void Begin(Vec2 screenSize, Color background);

    /// Maps the local coordinates of everything added from now on.
    void SetTransform(const ScreenTransform& transform) { _transform = transform; }
    const ScreenTransform& Transform() const { return _transform; }

    /// Cuts everything added from now on to a rectangle in screen pixels; none lifts the cut.
    void SetClip(const std::optional<Rect>& clip);

    /// Whether any of a local rectangle could show through the present clip.
    bool IsVisible(const Rect& rect) const;

    /// Draws a sprite, or a plain colour when the sprite is none.
    void AddImage(const Rect& rect, const Sprite& sprite, const ImageStyle& style);

    /// Stretches the whole picture over a local rectangle.
    void AddQuad(const Rect& rect, const Paint& paint);

    /// Adds a convex polygon given in local coordinates.
    void AddPolygon(std::span<const PolygonPoint> points, const Paint& paint);

    Vec2 ScreenSize() const { return _screenSize; }
    Color Background() const { return _background; }
    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const DrawRun> Runs() const { return _runs; }

private:
    struct ScreenPoint;

    unsigned EdgesCrossed(Vec3 position) const;
    void AddClipped(std::span<const ScreenPoint> points, unsigned edges, const Paint& paint);
    void AddFan(std::span<const ScreenPoint> points, const Paint& paint);

    Vec2 _screenSize{0, 0};
    Color _background{0, 0, 0, 1};
    ScreenTransform _transform;
    Vec2 _clipMin{0, 0};
    Vec2 _clipMax{0, 0};
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawRun> _runs;
};

} // namespace Bramblewick
