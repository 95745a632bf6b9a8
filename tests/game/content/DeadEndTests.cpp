/*
 * Puts a scripted player on a full board without energy or coins and expects it to reach the next
 * level by selling and refilling.
 */
#include "support/game/GameSceneTest.h"
#include "support/game/ScriptedPlayer.h"

namespace Bramblewick {
namespace {

using namespace MergePackage;

using DeadEndTest = GameSceneTest;

TEST_F(DeadEndTest, APlayerWithAFullBoardAndNeitherEnergyNorCoinsStillFinishesTheArea) {
    Boot();
    ScriptedPlayer robot(*this);
    // Stops once the best move is no merge, so pending merges cannot free cells later.
    ASSERT_TRUE(robot.PlayUntil([] { return BoardStrategy(Merge()).Choose().What != BoardMove::Kind::Merge; }));
    // Nothing here merges with anything else or fills an order.
    for (const char* clutter : {"Tea__1", "Tea__4", "Bread__5", "Bread__6", "Honey__1", "Honey__3", "Honey__4",
                                "Apples__3", "Apples__4", "ArtTools__5", "ArtTools__4", "Bread__4"}) {
        // Clutter is given only while a cell is free; the assertion below confirms that the list
        // was long enough.
        if (std::ranges::any_of(Merge().MergeModel().GetBoard(), &Cell::IsFree)) {
            Give(clutter);
        }
    }
    Merge().UpdateCurrency(CurrencyName::Energy, -Energy(), "test");
    ASSERT_TRUE(std::ranges::none_of(Merge().MergeModel().GetBoard(), &Cell::IsFree));
    ASSERT_EQ(Coins(), 0);

    ASSERT_TRUE(robot.PlayUntil([] { return ScriptedPlayer::Level() > 1; })) << robot.Situation();

    // The tallies are looked up by level, here level 1.
    EXPECT_GT(robot.Tallies().at(1).Sales, 0);
    EXPECT_GT(robot.Tallies().at(1).Refills, 0);
}

} // namespace
} // namespace Bramblewick
