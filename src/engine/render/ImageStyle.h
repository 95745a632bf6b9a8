#pragma once

#include "engine/core/Math.h"
#include "engine/data/EnumTable.h"

namespace Bramblewick {

enum class ImageMode { Plain, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

/// The edge at which a fill begins. A horizontal fill starts on the left unless this is `Right`, a vertical one at
/// the bottom unless this is `Top`; a radial one sweeps from the middle of this edge.
enum class FillOrigin { Bottom, Right, Top, Left };

inline EnumTable DescribeEnum(ImageMode) {
    return {"Plain", "Sliced", "Filled"};
}
inline EnumTable DescribeEnum(FillMethod) {
    return {"Horizontal", "Vertical", "Radial"};
}
inline EnumTable DescribeEnum(FillOrigin) {
    return {"Bottom", "Right", "Top", "Left"};
}

/// Radii in local units. Those too large for the rectangle shrink to fit.
struct CornerRadii {
    float TopLeft = 0;
    float TopRight = 0;
    float BottomRight = 0;
    float BottomLeft = 0;

    bool operator==(const CornerRadii&) const = default;
};

/// How a sprite, or a plain colour, covers a rectangle.
struct ImageStyle {
    Color Tint{1, 1, 1, 1};
    /// 0 keeps the colours, 1 is fully grey.
    float Greyscale = 0;

    /// `Filled` is nine-sliced too when the sprite has borders, so that a progress bar keeps its round ends.
    ImageMode Mode = ImageMode::Plain;
    /// Local units per sprite unit for the borders of a sliced sprite.
    float BorderScale = 1;
    /// Fits the sprite into the middle of the rectangle in place of stretching it. Slicing overrides it.
    bool PreserveAspect = false;

    FillMethod Fill = FillMethod::Horizontal;
    FillOrigin Origin = FillOrigin::Bottom;
    float FillAmount = 1;
    bool Clockwise = true;

    CornerRadii Corners;

    /// A band of this many local units around the visible shape; none at 0.
    float OutlineWidth = 0;
    Color OutlineColor{1, 1, 1, 1};
};

} // namespace Bramblewick
