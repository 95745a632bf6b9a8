#pragma once

#include "engine/input/Touch.h"

#include <vector>

namespace Bramblewick {

/// Plays wheel notches back as two fingers that spread or close, a few frames for each notch.
class WheelPinch {
public:
    /// Positive notches spread the fingers.
    void Turn(float notches);
    /// Forgets the movement that is still to come; the fingers lift in the next frame.
    void Stop() { _travel = 0.0f; }
    bool IsDown() const { return _span > 0.0f; }

    /// Adds this frame's two touches, if there are any.
    void Advance(Vec2 centre, std::vector<Touch>& touches);

private:
    void AddFingers(TouchPhase phase, float step, std::vector<Touch>& touches) const;

    Vec2 _centre{0.0f, 0.0f};
    float _span = 0.0f;
    float _travel = 0.0f;
};

} // namespace Bramblewick
