#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <cstdint>
#include <deque>
#include <string_view>

namespace Bramblewick {

/// Where a window, or a test, reports what the devices did. Positions are screen pixels from the bottom left corner.
/// Reports take effect in order from the next frame on. A touch does one thing per frame, so that a press, a move and a
/// release that arrive together are still seen one by one.
class InputFeed {
public:
    struct Report {
        enum class Type { Down, Move, Up, Cancel, CancelAll, Wheel, KeyDown, KeyUp, Character };

        Type Kind = Type::Move;
        std::int64_t Finger = 0;
        Vec2 Value{0.0f, 0.0f};
        Keystroke Stroke{};
    };

    /// The finger number under which the mouse is reported.
    static constexpr std::int64_t Mouse = INT64_MIN;

    void MouseMove(Vec2 position);
    void MouseButton(bool down);
    /// In notches; y is positive away from the user, x to the right.
    void Wheel(Vec2 notches);

    /// `finger` is any number that tells this finger from the others that are down.
    void TouchDown(std::int64_t finger, Vec2 position);
    void TouchMove(std::int64_t finger, Vec2 position);
    void TouchUp(std::int64_t finger, Vec2 position);
    void TouchCancel(std::int64_t finger, Vec2 position);

    /// Report it again for every repeat of a held key.
    void KeyDown(Key key, bool control = false);
    void KeyUp(Key key);
    void Text(std::string_view utf8);

    /// Cancels every touch and releases every key, as when the window loses the focus.
    void CancelAll();

private:
    friend class InputState;

    std::deque<Report> _reports;
    Vec2 _mousePosition{0.0f, 0.0f};
};

} // namespace Bramblewick
