#pragma once

#include "engine/core/Math.h"

namespace Bramblewick {

enum class ScreenOrientation { Portrait, Landscape };

/// The surface the game is drawn on, in pixels, with the origin at the bottom left.
/// The window keeps it up to date; without one it is 540 by 960 until a test sets something else.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();

    /// Dots per inch, or 0 when unknown.
    static float Density();

    /// The part that no notch or system bar covers.
    static Rect SafeArea();

    static ScreenOrientation Orientation();

    /// Sizes below one pixel count as one.
    static void SetSize(int width, int height);
    static void SetDensity(float dotsPerInch);

    /// How many pixels of each edge lie outside the safe area.
    static void SetSafeInsets(float left, float top, float right, float bottom);
};

} // namespace Bramblewick
