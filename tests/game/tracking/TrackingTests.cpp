/*
 * Checks the numbers that accompany tracked events and the rhythm of the repeated ping. One test
 * reads the same parameter object before and after the game boots and compares it with live game
 * state; the other moves simulated time forward and counts log lines and recorded events.
 */
#include "game/tracking/CustomTrackingParams.h"
#include "support/game/LaunchTest.h"

namespace Bramblewick {
namespace {

using GameTrackingTest = LaunchTest;

TEST_F(GameTrackingTest, TheParametersFollowTheGameAndAreZeroWithoutIt) {
    CustomTrackingParams params;
    const auto numbers = [&params] {
        return std::vector{params.GetCore_level(), params.GetProgression(), params.GetPrimary_currency_balance(),
                           params.GetEnergy_currency_balance(), params.GetMerge_board_fillrate()};
    };
    EXPECT_THAT(numbers(), testing::Each(0));
    EXPECT_EQ(params.GetTutorial_step_name(), "Welcome");
    EXPECT_EQ(params.GetJovic_track_ver().ToString(), "1.02");

    // Produce and Merge stay unset on purpose: the number counts the flags (2), while the name is
    // the step after the furthest one seen, not the first gap.
    Preferences::SetInt("TutorialStepWelcome", 1);
    Preferences::SetInt("TutorialStepKeepMerging", 1);
    EXPECT_EQ(params.GetTutorial_step_1(), 2);
    EXPECT_EQ(params.GetTutorial_step_name(), "Orders");

    Boot();
    DeliverNext();
    Give("Flowers__0");
    const auto& board = Merge().MergeModel().GetBoard();
    const auto occupied = std::ranges::count_if(board, [](const auto& cell) { return cell->Item() != nullptr; });
    // The fill rate is a whole percentage. Multiplying before dividing matters, since occupied /
    // size alone would truncate to 0 on a board that is not full.
    EXPECT_THAT(numbers(), testing::ElementsAre(1, 1, Coins(), Energy(), occupied * 100 / std::ssize(board)));
}

TEST_F(GameTrackingTest, PingsBeginWithTheGameSceneAndComeEveryThirtySeconds) {
    Start();
    Skip(35);
    EXPECT_THAT(Logged(LogLevel::Info), testing::Not(testing::Contains("Tracking ping")));
    AcceptTerms();
    WaitForGame();

    const auto logged = [this] { return std::ranges::count(Logged(LogLevel::Info), "Tracking ping"); };
    Skip(28);
    EXPECT_EQ(logged(), 0);
    ASSERT_TRUE(SkipUntil([&] { return logged() == 1; }, 32));
    Skip(29.5f);
    EXPECT_EQ(logged(), 1);
    Skip(1);
    EXPECT_EQ(logged(), 2);

    const std::vector<Json> pings = EventsNamed("Ping");
    ASSERT_EQ(pings.size(), 3) << "the first ping writes no log line";
    EXPECT_EQ(pings[0].at("interval"), "30");
}

} // namespace
} // namespace Bramblewick
