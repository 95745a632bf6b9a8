/*
 * Turns the queued reports into the state that the game sees for one frame. `Advance` clears the
 * one-frame values, applies reports until one has to wait, and then publishes the touches. A
 * handler returns false to leave its report at the front for the next frame, which also holds back
 * everything behind it and so keeps the order. `_fingers` stays sorted by touch id, which `Press`
 * relies on to find a free one.
 */
#include "engine/input/InputState.h"

#include "engine/core/Lists.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Bramblewick {

InputState::InputState() {
    // The step captures `this`, so the object must stay at its address while the step is
    // registered.
    Runtime::Current().AddFrameStep(FramePhase::Input, this, [this] { Advance(); });
}

void InputState::Advance() {
    // Must run before `ForgetLastFrame`: it uses last frame's wheel, after the game has had that
    // frame to claim it. With a finger down the turn is dropped.
    if (!WheelClaimed && _fingers.empty()) {
        _pinch.Turn(Wheel.y);
    }
    ForgetLastFrame();
    const std::size_t waiting = Feed._reports.size();
    while (!Feed._reports.empty() && Apply(Feed._reports.front())) {
        Feed._reports.pop_front();
    }
    // A shorter queue means that something was applied. A finger that merely rests also counts as
    // activity.
    if (Feed._reports.size() != waiting || !_fingers.empty()) {
        LastTouchedAt = Time::UnscaledNow();
    }
    PublishTouches();
}

void InputState::ForgetLastFrame() {
    // A finished touch is shown for one frame and removed here. `KeysHeld` is not cleared, since
    // held keys outlast the frame.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.State.IsOver(); });
    for (Finger& finger : _fingers) {
        finger.State.Phase = TouchPhase::Stationary;
        finger.State.Delta = {};
    }
    Wheel = {};
    WheelClaimed = false;
    KeysWentDown.reset();
    Keystrokes.clear();
}

void InputState::PublishTouches() {
    Touches.clear();
    for (const Finger& finger : _fingers) {
        Touches.push_back(finger.State);
    }
    // Comes after the real touches are copied, because the list was emptied above.
    _pinch.Advance(Pointer, Touches);
}

bool InputState::Apply(const Report& report) {
    switch (report.Kind) {
    case Report::Type::Down:
        return Press(report);
    case Report::Type::Move:
        return Move(report);
    case Report::Type::Up:
        return Lift(report, TouchPhase::Ended);
    case Report::Type::Cancel:
        return Lift(report, TouchPhase::Cancelled);
    case Report::Type::CancelAll:
        return CancelAll();
    case Report::Type::Wheel:
        // Several turns in one frame add up.
        Wheel += report.Value;
        break;
    case Report::Type::KeyDown:
        PressKey(report.Stroke);
        break;
    case Report::Type::KeyUp:
        // `KeysWentDown` keeps its mark, so a key pressed and released within one frame is still
        // noticed.
        KeysHeld.reset(static_cast<std::size_t>(report.Stroke.Pressed));
        break;
    case Report::Type::Character:
        Keystrokes.push_back(report.Stroke);
        break;
    }
    return true;
}

bool InputState::Press(const Report& report) {
    _pinch.Stop();
    // Keys typed before the press belong to whatever had the focus then.
    if (_pinch.IsDown() || !Keystrokes.empty()) {
        return false;
    }
    if (const Finger* known = FindFinger(report.Finger)) {
        // A repeated press of a finger that is down is dropped. If the finger was lifted in this
        // frame, the new press waits until the old touch is gone.
        return !known->State.IsOver();
    }

    int id = 0;
    // Finds the lowest free id: with 0 and 2 in use it stops at 1, and inserting there keeps the
    // order.
    while (id < std::ssize(_fingers) && _fingers[id].State.Id == id) {
        ++id;
    }
    const auto finger = _fingers.insert(_fingers.begin() + id, {report.Finger, {.Id = id, .Position = report.Value}});
    MovePointer(report, &*finger);
    return true;
}

bool InputState::Move(const Report& report) {
    Finger* finger = FindFinger(report.Finger);
    if (finger && finger->State.Position != report.Value) {
        Touch& touch = finger->State;
        // A new touch must be seen where it began before it moves.
        if (touch.Phase == TouchPhase::Began || touch.IsOver()) {
            return false;
        }
        // Moves within a frame accumulate: x from 10 to 12 to 15 gives a delta of 5.
        touch.Delta += report.Value - touch.Position;
        touch.Position = report.Value;
        touch.Phase = TouchPhase::Moved;
    }
    // `finger` is null for a mouse with no button down, which still moves the pointer.
    MovePointer(report, finger);
    return true;
}

bool InputState::Lift(const Report& report, TouchPhase phase) {
    Finger* finger = FindFinger(report.Finger);
    if (!finger || finger->State.IsOver()) {
        return true;
    }
    // The touch first moves to where it was lifted and ends in a later frame. A press at one place
    // and a release at another, arriving together, show as began, moved and ended over three
    // frames.
    if (!Move(report) || finger->State.Phase != TouchPhase::Stationary) {
        return false;
    }
    finger->State.Phase = phase;
    return true;
}

bool InputState::CancelAll() {
    // Waits a frame, so that a fresh press is seen before it is cancelled.
    if (std::ranges::any_of(_fingers, [](const Finger& finger) { return finger.State.Phase == TouchPhase::Began; })) {
        return false;
    }
    for (Finger& finger : _fingers) {
        if (!finger.State.IsOver()) {
            finger.State.Phase = TouchPhase::Cancelled;
        }
    }
    _pinch.Stop();
    KeysHeld.reset();
    return true;
}

void InputState::PressKey(const Keystroke& stroke) {
    const auto index = static_cast<std::size_t>(stroke.Pressed);
    // A repeat of a held key adds a keystroke but doesn't count as going down again.
    if (!KeysHeld[index]) {
        KeysWentDown.set(index);
    }
    KeysHeld.set(index);
    Keystrokes.push_back(stroke);
}

void InputState::MovePointer(const Report& report, const Finger* finger) {
    const bool isMouse = report.Finger == InputFeed::Mouse;
    // The mouse always leads the pointer, whatever touch id it has; of the other fingers, only
    // touch 0 does.
    if (isMouse || (finger && finger->State.Id == 0)) {
        Pointer = report.Value;
        PointerHovers = isMouse;
    }
}

InputState::Finger* InputState::FindFinger(std::int64_t number) {
    // Points into `_fingers`, so don't hold the result across an insertion or removal.
    return Lists::Find(_fingers, number, &Finger::Number);
}

} // namespace Bramblewick
