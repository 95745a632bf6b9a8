/*
 * Turns wheel notches into a pinch that touch code can follow. Turn only saves up travel; later
 * calls of Advance spend it bit by bit, so the gesture runs through Began, Moved and Ended over
 * several frames while a _span above zero marks the fingers as down.
 */
#include "engine/input/WheelPinch.h"

#include <algorithm>
#include <cmath>

namespace Bramblewick {
namespace {

constexpr float StartSpan = 400.0f;
constexpr float TravelPerNotch = 60.0f;
constexpr float MaxTravel = 10.0f * TravelPerNotch;
constexpr float MinStep = 10.0f;
constexpr float ShareOfTravelPerFrame = 0.2f;

} // namespace

void WheelPinch::Turn(float notches) {
    _travel = std::clamp(_travel + notches * TravelPerNotch, -MaxTravel, MaxTravel);
}

void WheelPinch::Advance(Vec2 centre, std::vector<Touch>& touches) {
    const float distance = std::abs(_travel);
    if (!IsDown()) {
        if (distance > 0.0f) {
            _centre = centre;
            _span = StartSpan;
            AddFingers(TouchPhase::Began, 0.0f, touches);
        }
        return;
    }

    // One notch gives 60 pixels of travel, played as steps of 12, 10, 10, 10, 10 and 8; MinStep
    // keeps the tail from shrinking for ever.
    const float step = std::copysign(std::min(distance, std::max(MinStep, distance * ShareOfTravelPerFrame)), _travel);
    // Travel left over here is kept, so the next frame starts a new pinch at StartSpan.
    const bool fingersWouldMeet = _span + step < MinStep;
    if (distance == 0.0f || fingersWouldMeet) {
        AddFingers(TouchPhase::Ended, 0.0f, touches);
        _span = 0.0f;
        return;
    }
    _span += step;
    _travel -= step;
    AddFingers(TouchPhase::Moved, step, touches);
}

void WheelPinch::AddFingers(TouchPhase phase, float step, std::vector<Touch>& touches) const {
    for (const int id : {0, 1}) {
        const Vec2 outward{id == 0 ? -0.5f : 0.5f, 0.0f};
        touches.push_back({id, _centre + outward * _span, outward * step, phase, true});
    }
}

} // namespace Bramblewick
