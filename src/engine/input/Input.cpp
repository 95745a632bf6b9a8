/*
 * Answers questions about the current frame from the `InputState` service and keeps nothing
 * itself. The answers change when `InputState::Advance` runs in the input phase, so later callers
 * in a frame agree. Reports enter through `Feed()` and show up when a later `Advance` applies
 * them.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"

namespace Bramblewick::Input {
namespace {

InputState& State() {
    return Service<InputState>();
}

const Touch* PrimaryTouch() {
    const auto touches = Touches();
    // Touches are sorted by id, so touch 0 can only come first. Touches made by the wheel never
    // count as the pointer.
    return !touches.empty() && touches[0].Id == 0 && !touches[0].IsFromWheel ? &touches[0] : nullptr;
}

} // namespace

std::span<const Touch> Touches() {
    // A view of a list that is rebuilt every frame; don't keep it.
    return State().Touches;
}

int TouchCount() {
    return static_cast<int>(Touches().size());
}

const Touch& GetTouch(int index) {
    // A negative index becomes a huge one and throws as well.
    return State().Touches.at(static_cast<std::size_t>(index));
}

Vec2 PointerPosition() {
    return State().Pointer;
}

bool PointerWentDown() {
    const Touch* touch = PrimaryTouch();
    return touch && touch->Phase == TouchPhase::Began;
}

bool PointerIsHeld() {
    const Touch* touch = PrimaryTouch();
    return touch && !touch->IsOver();
}

bool PointerWentUp() {
    const Touch* touch = PrimaryTouch();
    return touch && touch->IsOver();
}

bool PointerHovers() {
    return State().PointerHovers;
}

double SecondsUntouched() {
    return Time::UnscaledNow() - State().LastTouchedAt;
}

bool WasTouchedThisFrame() {
    return State().LastTouchedAt == Time::UnscaledNow();
}

Vec2 Wheel() {
    return State().Wheel;
}

void ClaimWheel() {
    // Holds until the next `Advance`, which checks it and then clears it.
    State().WheelClaimed = true;
}

bool WentDown(Key key) {
    return State().KeysWentDown[static_cast<std::size_t>(key)];
}

bool IsHeld(Key key) {
    return State().KeysHeld[static_cast<std::size_t>(key)];
}

bool BackWentDown() {
    return WentDown(Key::Escape);
}

std::span<const Keystroke> Keystrokes() {
    return State().Keystrokes;
}

InputFeed& Feed() {
    return State().Feed;
}

} // namespace Bramblewick::Input
