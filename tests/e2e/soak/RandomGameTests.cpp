/*
 * Plays the game with random input, round after round, and checks after each round that it can
 * still be operated and that the screen agrees with the model. PlayRound mixes the blind
 * RandomPlayer with sensible moves and gifts. ExpectNothingStuck then lets the screen settle and
 * leaves the board shown without a popup, which the comparisons of cells and panels build on, so
 * it has to run before them. Now and then the game restarts between rounds.
 */
#include "e2e/LongRun.h"
#include "e2e/soak/Gifts.h"
#include "e2e/soak/RandomPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/popups/PopupManager.h"
#include "merge/model/config/AssetSpriteProvider.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "merge/view/cells/CellItemController.h"
#include "merge/view/currency/CurrenciesController.h"
#include "merge/view/currency/CurrencyDisplay.h"
#include "merge/view/orders/OrderVisual.h"
#include "merge/view/orders/OrderVisualController.h"
#include "support/game/LaunchTest.h"
#include "support/game/ScriptedPlayer.h"

namespace Bramblewick {
namespace {

using namespace MergePackage;

constexpr int InputsPerRound = 250;
/// Longer than a delivery with its reveal and the rewards of an area.
constexpr float SecondsToSettle = 10;

class RandomGameTest : public LaunchTest, public testing::WithParamInterface<int> {
protected:
    /// Random input alone would never leave the first area, so sensible moves and gifts come in between.
    void PlayRound() {
        for (int input = 0; input < InputsPerRound; ++input) {
            if (_dice.OneIn(60)) {
                GiveItemsOfAnOrder(_dice);
            }
            if (_dice.OneIn(12)) {
                _sensible.Step();
            }
            if (_dice.OneIn(8) && Player::CanTap("Cards//Complete")) {
                Hand.Tap("Cards//Complete");
            }
            _random.Act();
        }
        // A finger still down, a pause or a lost focus would otherwise last into the checks.
        _random.LetGo();
    }

    void RestartSometimes() {
        if (_dice.OneIn(10)) {
            // Up to ten hours in either direction, so the time may also run backwards.
            Restart(TimeSpan::FromMinutes(_dice.Between(-600, 600)));
            WaitForGame();
        }
    }

    /// Whatever is on the screen can be left, and the board can still be put away and brought back.
    void ExpectNothingStuck() {
        for (float waited = 0; waited < SecondsToSettle; waited += 0.25f) {
            RunFrame(0.25f);
        }
        // Hides the board first and shows it second, so that the checks which follow find it on
        // the screen.
        for (const bool shown : {false, true}) {
            const char* button = shown ? "ShowBoardButton" : "HideBoardButton";
            // Each step either taps the button that switches the board or backs out of whatever is
            // in the way. 300 steps without reaching the goal count as stuck.
            for (int steps = 0; Board().BoardShown() != shown || PopupManager::Instance()->HasPopup(); ++steps) {
                ASSERT_LT(steps, 300) << "Stuck at: " << testing::PrintToString(Player::Texts());
                if (Board().BoardShown() != shown && Player::CanTap(button)) {
                    Hand.Tap(button);
                    Skip(1);
                } else {
                    _random.BackOut();
                }
            }
        }
    }

    static void ExpectCellsShowTheModel() {
        for (const CellPtr& cell : Merge().MergeModel().GetBoard()) {
            SCOPED_TRACE(fmt::format("cell {0},{1}", cell->X(), cell->Y()));
            const Ref<CellBackgroundController> ground = Board().GetCellAt(cell->X(), cell->Y());
            const CellItemController& view = *ground->GetCellItem();
            const Ref<Image> icon = view.Object().Find("Icon")->Get<Image>();
            // A locked cell that a merge unlocks still shows its item. Any other lock hides it.
            const bool covered = cell->IsLocked() && cell->Condition().UnlockWith != UnlockCondition::Merge;
            // Removals have to be through by the time the screen has settled.
            EXPECT_FALSE(cell->MarkedForRemoval());
            EXPECT_EQ(view.GetCell(), cell);
            EXPECT_EQ(icon->IsActiveAndEnabled(), cell->Item() && !covered);
            if (cell->Item() && !covered) {
                EXPECT_EQ(icon->GetSprite(), AssetSpriteProvider().GetSprite(cell->Item()->Config().IconName));
                EXPECT_TRUE(icon->IsHitTarget());
                // A merge hint makes its pair sway and swell.
                const float offset = glm::distance(view.Object().WorldPosition(), ground->Object().WorldPosition());
                // Dividing by the scale turns the world distance into the cell's own units. In a
                // cell 90 wide at scale 2, a world distance of 50 is an offset of 25 and passes
                // the limit of 30.
                EXPECT_LT(offset / ground->Object().WorldScale().x, ground->Object().Size().x / 3);
                EXPECT_NEAR(view.Object().LocalScale().x, 1, 0.3);
            }
        }
    }

    static void ExpectPanelsShowTheModel() {
        const OrderVisualController& strip = *BootManager::Instance()->OrderVisualController();
        OrderList shown;
        for (int i = 0; i < strip.GetActiveOrdersCount(); ++i) {
            shown.push_back(strip.GetOrderVisual(i)->Order());
        }
        // The order of the strip does not matter, but a missing, surplus or doubled order fails.
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(OpenOrders()));
        // The display must have arrived at the model's amount.
        EXPECT_EQ(BootManager::Instance()->CurrenciesController()->CoinCurrency()->GetValue(), Coins());
        EXPECT_GE(Coins(), 0);
        EXPECT_GE(Energy(), 0);
    }

    RandomPlayer _random{*this, GetParam()};

private:
    static BoardController& Board() { return dynamic_cast<BoardController&>(*Merge().BoardController()); }

    // The negated seed gives these choices another sequence than the one _random draws from the
    // same parameter.
    Dice _dice{-GetParam()};
    ScriptedPlayer _sensible{*this};
};

TEST_P(RandomGameTest, NothingSticksAndTheSettledScreenShowsTheModel) {
    Start();
    // Random input goes in from the very start, so the loading and the first screens get their
    // share of it.
    ASSERT_TRUE(WaitUntil([this] {
        _random.Act();
        return ScriptedPlayer::Level() > 0;
    }));
    const int rounds = IsLongRun() ? 40 : 6;
    for (int round = 1; round <= rounds && !HasFailure(); ++round) {
        PlayRound();
        ExpectNothingStuck();
        SCOPED_TRACE(fmt::format("round {0}: {1}", round, ScriptedPlayer::Situation()));
        ExpectCellsShowTheModel();
        ExpectPanelsShowTheModel();
        if (HasFailure()) {
            // Taken before a restart could replace the screen that failed. The seed in the name
            // keeps the pictures of several runs apart.
            Player::Screenshot(fmt::format("random-game-{0}", GetParam()));
        }
        RestartSometimes();
    }
    // Without a completed order the rounds would have tested little more than the opening of the
    // game.
    EXPECT_THAT(Merge().GetCompletedOrders(), testing::Not(testing::IsEmpty())) << "The play never got anywhere";
    fmt::print("{0} inputs, {1} orders completed, level {2}\n", rounds * InputsPerRound,
               Merge().GetCompletedOrders().size(), ScriptedPlayer::Level());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGameTest, testing::Range(1, IsLongRun() ? 15 : 2),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Bramblewick
