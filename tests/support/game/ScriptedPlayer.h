#pragma once

#include "support/engine/Player.h"
#include "support/game/BoardStrategy.h"

#include <map>

namespace Bramblewick {

/// What playing one level took. Times are on the game's clock.
struct PlayTally {
    /// Taps and drags.
    int Actions = 0;
    int Merges = 0;
    int Sales = 0;
    int EnergySpent = 0;
    /// Energy bought, or taken for an ad.
    int Refills = 0;
    double Seconds = 0;
    /// The part of `Seconds` with nothing to do but wait for Energy or a producer.
    double SecondsWaited = 0;
};

/// Plays the game from whatever is on the screen, at a person's pace and by taps and drags only: the terms, the
/// tutorial, popups, orders, tasks and the board. It remembers nothing of the game, so it carries on after a restart
/// and after someone else's input, and it works in the game scene on its own as well as behind the loading scene.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(EngineTest& test) : _test(test), _hand(test) {}

    /// Does the next sensible thing, or waits a little.
    void Step();
    /// Takes steps until the condition holds, and tells whether it did. The condition is asked only while the board
    /// exists. It gives up after `patience` without a completed order.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, TimeSpan patience = TimeSpan::FromMinutes(20));

    /// By the player's level, which is the number of the area.
    [[nodiscard]] const std::map<int, PlayTally>& Tallies() const { return _tallies; }
    /// The player's level; 0 until the game scene has built its board.
    [[nodiscard]] static int Level();
    /// The balances, the open orders and the board, for a failure message.
    [[nodiscard]] static std::string Situation();

private:
    void PassLoadingScene();
    void Play();
    bool AnswerPopup();
    void AnswerOutOfEnergy();
    bool BuyTask();
    bool CloseWindow();
    bool Deliver();
    void Make(const BoardMove& move);
    /// Towards the first card for 1, and towards the last for -1.
    void ScrollOrders(float direction);
    void TapWorldProducer(WorldProducer& producer);
    void PanTowards(const SceneObject& place);

    /// False, with nothing done, when a press would not reach the target.
    bool TryTap(const Player::Target& target);
    void Drag(Vec2 from, Vec2 to);
    void Pause(float seconds);
    void Idle(float seconds);

    EngineTest& _test;
    Player _hand;
    std::map<int, PlayTally> _tallies;
    /// That of the level at which the current step began.
    PlayTally* _tally = nullptr;
};

} // namespace Bramblewick
