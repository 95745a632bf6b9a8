/*
 * Turns a seeded sequence of dice rolls into taps, drags, keys, touches and system events. Act
 * picks one input by weight, and most inputs aim through LikelyPixel or PixelOfAny, which look for
 * something on the screen that can be pressed. A held finger, a pause and a lost focus outlast the
 * input that caused them, so the class remembers them and LetGo undoes them. All choices come from
 * _dice, and the order of the rolls is therefore part of what a seed means.
 */
#include "e2e/soak/RandomPlayer.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"

namespace Bramblewick {

namespace {

// Pressing, moving and lifting have to name the same finger, even when many other inputs come in
// between.
constexpr std::int64_t HeldFinger = 7;
constexpr float LongFrame = 0.25f;

/// Tries a few of the objects with such a component, for one that a press would reach.
template <class T>
std::optional<Vec2> PixelOfAny(Dice& dice) {
    std::vector<SceneObject*> objects;
    Scenes::Search(Inactive::Skip, [&objects](SceneObject& object) {
        if (object.Get<T>()) {
            objects.push_back(&object);
        }
        return false;
    });
    // The eight draws may repeat an object, so a reachable one can be missed. Callers need a
    // fallback for an empty result.
    for (int tries = 0; tries < 8 && !objects.empty(); ++tries) {
        if (SceneObject& object = *dice.Pick(objects); Player::CanTap(object)) {
            return Player::PositionOf(object);
        }
    }
    return std::nullopt;
}

} // namespace

void RandomPlayer::Act() {
    // The weights add up to 100, so every roll finds an entry. Whoever changes one has to balance
    // it with another.
    static constexpr std::pair<void (RandomPlayer::*)(), int> Percentages[] = {
        {&RandomPlayer::Tap, 20},        {&RandomPlayer::TapControl, 16}, {&RandomPlayer::DoubleTap, 12},
        {&RandomPlayer::Drag, 28},       {&RandomPlayer::Pinch, 4},       {&RandomPlayer::TurnWheel, 1},
        {&RandomPlayer::PressBack, 5},   {&RandomPlayer::Type, 2},        {&RandomPlayer::HoldOrLiftAnotherFinger, 4},
        {&RandomPlayer::ChangeFocus, 3}, {&RandomPlayer::ChangePause, 2}, {&RandomPlayer::JumpClock, 3}};
    for (int roll = _dice.Below(100); const auto& [input, percentage] : Percentages) {
        // A roll of 40 falls to 20 after Tap and to 4 after TapControl, then below zero at
        // DoubleTap, which is chosen.
        if ((roll -= percentage) < 0) {
            (this->*input)();
            break;
        }
    }
    // In the other half of the cases the next input follows without this extra frame.
    if (_dice.OneIn(2)) {
        _test.RunFrame(_dice.Between(0, LongFrame));
    }
}

// The three methods called here are toggles, so each needs its check: without it, LetGo would put
// a finger down or pause the program.
void RandomPlayer::LetGo() {
    if (_heldFinger) {
        HoldOrLiftAnotherFinger();
    }
    if (_paused) {
        ChangePause();
    }
    if (!_focused) {
        ChangeFocus();
    }
}

void RandomPlayer::BackOut() {
    static const std::set<std::string> Exits{"Close", "Done", "Cancel", "Back", "Accept", "SkipAll"};
    std::vector<Ref<Button>> exits = Scenes::FindAll<Button>();
    // Keeps the buttons with an exit's name that accept input and can be reached by a tap.
    std::erase_if(exits, [](const Ref<Button>& button) {
        return !Exits.contains(button->Object().Name()) || !button->AcceptsInput() || !Player::CanTap(button);
    });
    if (exits.empty()) {
        PressBack();
    } else {
        _hand.Tap(_dice.Pick(exits));
    }
    _test.RunFrame(LongFrame);
    _test.RunFrame(LongFrame);
}

void RandomPlayer::Tap() {
    _hand.TapAt(LikelyPixel());
}

void RandomPlayer::TapControl() {
    _hand.TapAt(PixelOfAny<Control>(_dice).value_or(AnyPixel()));
}

void RandomPlayer::DoubleTap() {
    // Chosen once for both taps, so the second hits the same spot even if the first changed what
    // lies there.
    const Vec2 pixel = _dice.OneIn(3) ? PixelOfAny<Control>(_dice).value_or(AnyPixel()) : LikelyPixel();
    _hand.TapAt(pixel);
    _hand.TapAt(pixel);
}

void RandomPlayer::Drag() {
    // Both ends are chosen before the press, from the screen as it is then.
    const Vec2 from = LikelyPixel();
    const Vec2 to = LikelyPixel();
    _hand.PressAt(from);
    _hand.MoveTo(to, 1 + _dice.Below(2));
    // Every tenth drag is disturbed while the finger is down. A focus change or a second finger
    // from here lasts beyond the release.
    if (_dice.OneIn(10)) {
        static constexpr std::array Interruptions{&RandomPlayer::HoldOrLiftAnotherFinger, &RandomPlayer::PressBack,
                                                  &RandomPlayer::ChangeFocus, &RandomPlayer::Pinch};
        (this->*_dice.Pick(Interruptions))();
    }
    _hand.Release();
}

void RandomPlayer::Pinch() {
    const Vec2 centre = LikelyPixel();
    // Rolled in a statement of its own, as C++ leaves the order of evaluating arguments open. Two
    // rolls in one call could give a seed another meaning with another compiler.
    const float from = _dice.Between(0, Screen::Size().x);
    _hand.Pinch(centre, from, _dice.Between(0, Screen::Size().x), 2);
}

void RandomPlayer::TurnWheel() {
    const Vec2 pixel = AnyPixel();
    _hand.TurnWheel(pixel, _dice.Between(-5, 5));
}

void RandomPlayer::HoldOrLiftAnotherFinger() {
    // Takes the position and clears the field in one step, so the next call puts a finger down
    // again.
    if (const std::optional<Vec2> held = std::exchange(_heldFinger, std::nullopt)) {
        // Half the time the finger lifts where it went down, otherwise it moves elsewhere first.
        const Vec2 end = _dice.OneIn(2) ? *held : LikelyPixel();
        Input::Feed().TouchMove(HeldFinger, end);
        _test.RunFrame();
        Input::Feed().TouchUp(HeldFinger, end);
    } else {
        _heldFinger = LikelyPixel();
        Input::Feed().TouchDown(HeldFinger, *_heldFinger);
    }
    _test.RunFrame();
}

void RandomPlayer::PressBack() {
    _hand.Back();
}

void RandomPlayer::Type() {
    // Includes a blank, markup with a placeholder, characters of several bytes and path
    // characters, which careless text handling would trip over.
    static constexpr std::array Texts{"a", "rose arch", " ", "me@example.com", "<b>{0}", "Grüße 🌻", "../?%"};
    static constexpr std::array Keys{Key::Backspace, Key::Delete, Key::Left, Key::Home, Key::Return};
    _hand.Type(_dice.Pick(Texts));
    _hand.PressKey(_dice.Pick(Keys));
}

void RandomPlayer::ChangeFocus() {
    _focused = !_focused;
    if (!_focused) {
        // Touches are cancelled before the listeners hear of the lost focus.
        Input::Feed().CancelAll();
    }
    Runtime::Current().OnFocusChanged.Raise(_focused);
    _test.RunFrame();
}

void RandomPlayer::ChangePause() {
    _paused = !_paused;
    Runtime::Current().OnPauseChanged.Raise(_paused);
    _test.RunFrame();
}

void RandomPlayer::JumpClock() {
    // A minute, an hour, a day and 400 days. The jump goes either way and starts from the current
    // clock, so several jumps add up.
    static constexpr std::array Minutes{1.0f, 60.0f, 60.0f * 24, 60.0f * 24 * 400};
    const float reach = _dice.Pick(Minutes);
    Clock::Set(Clock::UtcNow() + TimeSpan::FromMinutes(_dice.Between(-reach, reach)));
    _test.RunFrame();
}

Vec2 RandomPlayer::AnyPixel() {
    // Braces fix the order of the two rolls, x before y, which parentheses would not. Both ends of
    // the range can come up, so the far edges of the screen are hit too.
    return Vec2{_dice.Between(0, 1), _dice.Between(0, 1)} * Screen::Size();
}

Vec2 RandomPlayer::LikelyPixel() {
    // One call in four ignores what is on the screen, so that empty places get input as well.
    return _dice.OneIn(4) ? AnyPixel() : PixelOfAny<IPressHandler>(_dice).value_or(AnyPixel());
}

} // namespace Bramblewick
