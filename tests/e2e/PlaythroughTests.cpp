/*
 * Lets a scripted player go through the whole game from the first launch and checks its pace: how
 * soon the first merge and order come, and how much energy and waiting each area takes. The robot
 * keeps one tally per level, and the stages must run in order, since each goes on from where the
 * last one stopped.
 */
#include "engine/core/Random.h"
#include "game/tutorial/TutorialController.h"
#include "game/world/WorldController.h"
#include "merge/view/IBoardHost.h"
#include "support/game/LaunchTest.h"
#include "support/game/ScriptedPlayer.h"

namespace Bramblewick {
namespace {

using namespace MergePackage;

// Levels 1 to 5 are the areas. A tally above that belongs to the play after the last one and is
// printed as "end".
constexpr int Areas = 5;

class PlaythroughTest : public LaunchTest {
protected:
    /// Set BRAMBLEWICK_SEED to measure another run of luck.
    PlaythroughTest() {
        // The seed is set before the game starts. A value that is not a number makes stoi throw.
        if (const char* seed = std::getenv("BRAMBLEWICK_SEED")) {
            Random::Seed(std::stoi(seed));
        }
    }

    void PrintTallies() const {
        fmt::print("area  actions  merges  sales  energy  refills  minutes  of them waiting\n");
        for (const auto& [level, tally] : Robot.Tallies()) {
            fmt::print("{0:>4}{1:9}{2:8}{3:7}{4:8}{5:9}{6:9.1f}{7:17.1f}\n",
                       level > Areas ? "end" : std::to_string(level), tally.Actions, tally.Merges, tally.Sales,
                       tally.EnergySpent, tally.Refills, tally.Seconds / 60, tally.SecondsWaited / 60);
        }
    }

    ScriptedPlayer Robot{*this};
};

TEST_F(PlaythroughTest, ANewPlayerRestoresTheWholeVillageInOneSitting) {
    Start();

    ASSERT_TRUE(Robot.PlayUntil([&] { return Robot.Tallies().at(1).Merges > 0; })) << Robot.Situation();
    // This is a reference, so the checks further down read what the tally has grown to by then.
    const PlayTally& opening = Robot.Tallies().at(1);
    fmt::print("first merge after {0:.0f} s\n", opening.Seconds);
    EXPECT_LT(opening.Seconds, 30);
    EXPECT_THAT(Server.Bodies("privacy/acceptTermsOfService"), testing::SizeIs(1));

    ASSERT_TRUE(Robot.PlayUntil([] { return !Merge().GetCompletedOrders().empty(); })) << Robot.Situation();
    fmt::print("first order after {0:.0f} s\n", opening.Seconds);
    EXPECT_LT(opening.Seconds, 120);

    for (int area = 1; area <= Areas; ++area) {
        // An area is done when the level has passed it, so the last round ends at level 6.
        ASSERT_TRUE(Robot.PlayUntil([area] { return ScriptedPlayer::Level() > area; })) << Robot.Situation();
        if (area == 1) {
            for (const TutorialType step : TutorialSteps) {
                EXPECT_TRUE(TutorialController::IsComplete(step)) << EnumName(step);
            }
        }
    }
    // Reaching the last level does not by itself show that every item stands, so play goes on
    // until each one does.
    const auto wholeVillageStands = [] {
        return std::ranges::all_of(WorldController::Instance()->WorldItems,
                                   [](const auto& entry) { return entry.second->IsShown(); });
    };
    ASSERT_TRUE(Robot.PlayUntil(wholeVillageStands)) << Robot.Situation();
    PrintTallies();

    EXPECT_EQ(opening.Refills, 0);
    EXPECT_LE(opening.EnergySpent, IBoardHost::Current().StartEnergy());
    for (int area = 2; area <= Areas; ++area) {
        const PlayTally& tally = Robot.Tallies().at(area);
        // Area 2 is compared with area 1, and so on up to 5 with 4. Of 40 minutes in an area,
        // fewer than 10 may be spent waiting.
        EXPECT_GT(tally.EnergySpent, Robot.Tallies().at(area - 1).EnergySpent) << "area " << area;
        EXPECT_LT(tally.SecondsWaited, tally.Seconds / 4) << "area " << area;
    }
}

} // namespace
} // namespace Bramblewick
