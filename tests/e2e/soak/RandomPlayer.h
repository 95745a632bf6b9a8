#pragma once

#include "e2e/soak/Dice.h"
#include "support/engine/Player.h"

namespace Bramblewick {

/// Does to a program whatever a finger, a keyboard or the system can, in no sensible order and mostly without waiting
/// for the screen. It knows nothing of the program.
class RandomPlayer {
public:
    RandomPlayer(EngineTest& test, int seed) : _test(test), _hand(test), _dice(seed) {}

    /// One input, and sometimes a pause.
    void Act();
    /// Lifts every finger and brings the program back to the front.
    void LetGo();
    /// Takes one step out of whatever covers the screen: by a button that closes it, or else by the back key.
    void BackOut();

private:
    void Tap();
    void TapControl();
    void DoubleTap();
    void Drag();
    void Pinch();
    void TurnWheel();
    void HoldOrLiftAnotherFinger();
    void PressBack();
    void Type();
    void ChangeFocus();
    void ChangePause();
    void JumpClock();

    Vec2 AnyPixel();
    /// Mostly that of something that reacts to a press.
    Vec2 LikelyPixel();

    EngineTest& _test;
    Player _hand;
    Dice _dice;
    std::optional<Vec2> _heldFinger;
    bool _focused = true;
    bool _paused = false;
};

} // namespace Bramblewick
