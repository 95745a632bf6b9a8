/*
 * Plays the sample screens with seeded random input and checks after each round that a user could
 * still reach every tab. The test parameter seeds both the random player and a separate dice that
 * decides on restarts. A round may restart the app, then sends its inputs, lets go and walks
 * through the tabs. Logged exceptions are compared with closed popups at the end.
 */
#include "e2e/LongRun.h"
#include "e2e/soak/RandomPlayer.h"
#include "support/samples/SamplesTest.h"
#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick::Samples {
namespace {

constexpr int InputsPerRound = 250;

class RandomSamplesTest : public SamplesTest, public testing::WithParamInterface<int> {
protected:
    RandomSamplesTest() { Server.SetProperty("RateUsConfig", R"({"MinMinutesAfterStart": 0})"); }

    void OnRestarted() override { Launch(); }

    /// A guided path accepts its next step only, which random input finds soon enough.
    static bool IsGuiding() {
        const auto path = Jov::Core::AsyncNavigationSystem::AsyncNavigation::Instance()->ViewPath();
        return path->Interactive() && !path->Completed();
    }

    /// Whatever is on the screen can be left, and each tab still opens.
    void ExpectNothingStuck() {
        // The walk ends on Tab1, so a round that passes leaves the app on HomeTab.
        for (const auto& [button, view] :
             {std::pair{"Tabs/Tab0", "ItemTab"}, {"Tabs/Tab2", "GotoTab"}, {"Tabs/Tab1", "HomeTab"}}) {
            // Each poll makes one attempt: a guided path gets a random input, a reachable button
            // is tapped, anything else is backed out of.
            const auto reachesTheTab = [&] {
                if (IsGuiding()) {
                    _random.Act();
                    _random.LetGo();
                } else if (Player::CanTap(button)) {
                    Person.Tap(button);
                    RunFrame(0.25f);
                    RunFrame(0.25f);
                } else {
                    _random.BackOut();
                }
                return Player::CanTap(button) && CurrentView() == view;
            };
            ASSERT_TRUE(WaitUntil(reachesTheTab)) << "Stuck on the way to " << view << " in " << CurrentView() << ": "
                                                  << testing::PrintToString(Player::Texts());
        }
    }

    /// An information popup that the back key closes logs its cancelled wait. Nothing else may.
    void AllowCancelledInfoViews() {
        // Two such warnings demand exactly two logged exceptions; with none, the exception log has
        // to be empty.
        const auto closed = std::ranges::count(Logged(LogLevel::Warning), "Error in InfoView behaviour. Closing view!");
        EXPECT_THAT(Logged(LogLevel::Exception), testing::SizeIs(closed));
        if (closed > 0) {
            ExpectError("OperationCancelled");
        }
    }

    RandomPlayer _random{*this, GetParam()};
};

TEST_P(RandomSamplesTest, NothingSticks) {
    // The negated seed gives the restarts a sequence apart from the player's.
    Dice dice(-GetParam());
    Launch();
    const int rounds = IsLongRun() ? 40 : 6;
    for (int round = 1; round <= rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {0}", round));
        if (dice.OneIn(10)) {
            Restart(TimeSpan::FromMinutes(dice.Between(-600, 600)));
        }
        for (int input = 0; input < InputsPerRound; ++input) {
            _random.Act();
        }
        _random.LetGo();
        // An ASSERT leaves only the helper it stands in, so the caller has to ask HasFailure
        // itself.
        ExpectNothingStuck();
        if (HasFailure()) {
            Player::Screenshot(fmt::format("random-samples-{0}", GetParam()));
        }
    }
    AllowCancelledInfoViews();
    fmt::print("{0} inputs\n", rounds * InputsPerRound);
}

// Range leaves out its end: seed 1 alone normally, seeds 1 to 6 in a long run.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSamplesTest, testing::Range(1, IsLongRun() ? 7 : 2),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Bramblewick::Samples
