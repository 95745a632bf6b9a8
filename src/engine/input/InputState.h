#pragma once

#include "engine/core/Living.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Touch.h"
#include "engine/input/WheelPinch.h"

#include <bitset>
#include <vector>

namespace Bramblewick {

/// Turns the feed's reports into the state of one frame. The game reads it through `Input`.
class InputState : public Living {
public:
    using Keys = std::bitset<static_cast<std::size_t>(Key::F1) + 1>;

    InputState();

    InputFeed Feed;
    std::vector<Touch> Touches;
    Vec2 Pointer{};
    bool PointerHovers = false;
    Vec2 Wheel{};
    bool WheelClaimed = false;
    Keys KeysHeld;
    Keys KeysWentDown;
    std::vector<Keystroke> Keystrokes;
    /// Unscaled time of the last frame that took a report or had a touch down.
    double LastTouchedAt = 0;

private:
    using Report = InputFeed::Report;

    struct Finger {
        std::int64_t Number;
        Touch State;
    };

    void Advance();
    void ForgetLastFrame();
    void PublishTouches();

    /// These return false when the report has to wait for the next frame.
    bool Apply(const Report& report);
    bool Press(const Report& report);
    bool Move(const Report& report);
    bool Lift(const Report& report, TouchPhase phase);
    bool CancelAll();

    void PressKey(const Keystroke& stroke);
    void MovePointer(const Report& report, const Finger* finger);
    Finger* FindFinger(std::int64_t number);

    /// In the order of their touch ids.
    std::vector<Finger> _fingers;
    WheelPinch _pinch;
};

} // namespace Bramblewick
