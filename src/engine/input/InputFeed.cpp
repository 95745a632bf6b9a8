/*
 * Queues what the devices report, without acting on it. `InputState::Advance` later takes the
 * reports from the front, so their order here is the order in which the game sees them. The mouse
 * shares the touch reports under a finger number of its own.
 */
#include "engine/input/InputFeed.h"

#include "engine/core/Text.h"

namespace Bramblewick {

using Type = InputFeed::Report::Type;

void InputFeed::MouseMove(Vec2 position) {
    // Kept because button reports come without a position.
    _mousePosition = position;
    // Sent even with no button down, since the pointer follows a hovering mouse.
    TouchMove(Mouse, position);
}

void InputFeed::MouseButton(bool down) {
    _reports.push_back({down ? Type::Down : Type::Up, Mouse, _mousePosition});
}

void InputFeed::Wheel(Vec2 notches) {
    _reports.push_back({Type::Wheel, Mouse, notches});
}

void InputFeed::TouchDown(std::int64_t finger, Vec2 position) {
    _reports.push_back({Type::Down, finger, position});
}

void InputFeed::TouchMove(std::int64_t finger, Vec2 position) {
    _reports.push_back({Type::Move, finger, position});
}

void InputFeed::TouchUp(std::int64_t finger, Vec2 position) {
    _reports.push_back({Type::Up, finger, position});
}

void InputFeed::TouchCancel(std::int64_t finger, Vec2 position) {
    _reports.push_back({Type::Cancel, finger, position});
}

void InputFeed::KeyDown(Key key, bool control) {
    _reports.push_back({.Kind = Type::KeyDown, .Stroke = {.Pressed = key, .Control = control}});
}

void InputFeed::KeyUp(Key key) {
    _reports.push_back({.Kind = Type::KeyUp, .Stroke = {.Pressed = key}});
}

void InputFeed::Text(std::string_view utf8) {
    // One report for each code point, not each byte; zeros are dropped.
    for (const char32_t character : Bramblewick::Text::ToCodePoints(utf8)) {
        if (character != 0) {
            _reports.push_back({.Kind = Type::Character, .Stroke = {.Character = character}});
        }
    }
}

void InputFeed::CancelAll() {
    // Queued like the rest, so earlier presses are still seen first.
    _reports.push_back({Type::CancelAll});
}

} // namespace Bramblewick
