#pragma once

#include "engine/core/Math.h"

namespace Bramblewick {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger, or the mouse while its button is held. A touch stays listed for the frame in which it ends.
struct Touch {
    /// The lowest number that was free when the touch began. Pointer events carry it as their pointer id.
    int Id = 0;
    /// Screen pixels from the bottom left corner.
    Vec2 Position{0.0f, 0.0f};
    /// Movement since the previous frame.
    Vec2 Delta{0.0f, 0.0f};
    TouchPhase Phase = TouchPhase::Began;
    /// One of the two fingers that the wheel stands in for. Those press nothing.
    bool IsFromWheel = false;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

} // namespace Bramblewick
