/*
 * Checks how coins count up on the bar and how Energy returns with time: during a run, across a
 * pause and between two runs. The tests move the clock themselves, so expected values can be
 * exact. Rerun replaces the open run with one of a chosen state, so a test calls Open before it.
 */
#include "merge/view/currency/CurrenciesController.h"
#include "support/merge/view/BoardViewTest.h"

namespace Bramblewick::MergePackage {
namespace {

class CurrencyBarTest : public BoardViewTest {
protected:
    static std::string Countdown() { return Player::TextOf("Energy/Countdown"); }
    static std::string LastPlayed() { return Preferences::GetString(CurrenciesController::LastPlayedKey); }

    static void SetPaused(bool paused) { Runtime::Current().OnPauseChanged.Raise(paused); }

    /// Starts a new run with this much Energy, when the clock shows this second.
    void Rerun(int energy, int second, const std::string& lastPlayed = "") {
        // Leave first: whatever the old run stores on its way out is then overwritten by the
        // values below.
        Merge->LeaveGame();
        RunFrame();
        Clock::Set(DateTime(2026, 6, 15, 12, 0, second, DateTimeKind::Utc));
        Preferences::SetString(CurrenciesController::LastPlayedKey, lastPlayed);
        PlayerState{1, energy, 0}.Store();
        StartRun();
    }
};

TEST_F(CurrencyBarTest, CoinsAreStoredAtOnceAndCountUpWithAPulse) {
    NewPlayer.CurrentCoins = 50;
    Open({"."});
    Merge->UpdateCurrency(CurrencyName::Coins, -50, "Debug");
    Settle();
    EXPECT_FALSE(Player::Exists("Coins/Pulse"));

    Merge->UpdateCurrency(CurrencyName::Coins, 100, "Debug");
    // No frame has run since the update, so the store must hold the final sum while the label
    // still has to count from 0 to 100.
    EXPECT_EQ(PlayerState::Load(), (PlayerState{1, 100, 100}));
    RunFrames(15);
    EXPECT_NEAR(std::stoi(Player::TextOf("Coins/Value")), 50, 30);
    EXPECT_TRUE(Player::Exists("Coins/Pulse"));
    Settle();
    EXPECT_EQ(Player::TextOf("Coins/Value"), "100");

    Preferences::SetString(PlayerState::PreferenceKey, "");
    Merge->UpdateCurrency(CurrencyName::Coins, 1, "Debug");
    EXPECT_FALSE(PlayerState::Load());
}

TEST_F(CurrencyBarTest, EnergyArrivesOnTheWholeMinuteUntilItIsFull) {
    Open({"."});
    EXPECT_EQ(Countdown(), "Full");
    // From second 15 the next minute is 45 seconds off: one second later 44 remain, at second 59
    // nothing has come yet, and two seconds on Energy is full.
    Rerun(99, 15);
    Wait(1);
    EXPECT_EQ(Countdown(), "00:44");
    Wait(43);
    EXPECT_EQ(Energy(), 99);
    Wait(2);
    EXPECT_EQ(Energy(), 100);
    EXPECT_EQ(Countdown(), "Full");
    EXPECT_FALSE(Player::Exists("Energy/Pulse"));

    Rerun(95, 0);
    RunFrames(40);
    EXPECT_EQ(Countdown(), "00:59");
    Rerun(95, 0);
    EXPECT_EQ(Countdown(), "01:00");
    // Now the countdown runs until Energy is full: 5 missing at second 15 take 45 seconds plus
    // four minutes.
    Tuning().EconomyDisplaySettings.ShowTimeTillFullEnergy = true;
    Rerun(95, 15);
    EXPECT_EQ(Countdown(), "04:45");
}

TEST_F(CurrencyBarTest, AnIntervalShorterThanAMinuteKeepsItsPace) {
    Tuning().EconomyDisplaySettings.EnergyRegenTime = 10;
    Open({"."});
    // Second 35 to 55 holds two intervals of 10 but no whole minute.
    Rerun(0, 35);
    Wait(20);
    EXPECT_EQ(Energy(), 2);
}

TEST_F(CurrencyBarTest, ClosingTheWindowForFiveMinutesGivesFiveEnergy) {
    NewPlayer = {1, 50, 7};
    Open({"mill"});
    // The first tap selects the mill and the second spends 1 Energy, so 49 are left and five
    // minutes make 54.
    TapCell(0, 0);
    TapCell(0, 0);
    Restart(TimeSpan::FromMinutes(5));
    EXPECT_EQ(Player::TextOf("Energy/Value"), "54");
    EXPECT_EQ(PlayerState::Load(), (PlayerState{1, 54, 7}));
    EXPECT_EQ(LastPlayed(), "");
}

TEST_F(CurrencyBarTest, OfflineEnergyCountsWholeMinutesAndNeverPassesTheCapOrFalls) {
    Open({"."});
    const auto ago = [](double minutes) {
        return DateTime(2026, 6, 15, 12, 0, 0, DateTimeKind::Utc).ToLocal().AddMinutes(-minutes).ToString();
    };
    // Stored Energy, last-played time, expected Energy. 2.9 minutes count as 2; 95 stops at the
    // cap of 100, yet 120 is not cut down to it; a time in the future or one that cannot be parsed
    // adds nothing.
    const std::tuple<int, std::string, int> cases[] = {{50, ago(2.9), 52},
                                                       {95, ago(10.5), 100},
                                                       {120, ago(10), 120},
                                                       {50, ago(-10), 50},
                                                       {50, "01/01/0001 00:00:00", 100},
                                                       {50, "yesterday", 50}};
    for (const auto& [energy, lastPlayed, expected] : cases) {
        Rerun(energy, 0, lastPlayed);
        EXPECT_EQ(Energy(), expected) << lastPlayed;
    }
}

TEST_F(CurrencyBarTest, PausesCountAsAbsenceOnlyDuringARun) {
    NewPlayer.CurrentEnergy = 50;
    Open({"."});
    SetPaused(true);
    Clock::Advance(TimeSpan::FromMinutes(3));
    SetPaused(false);
    EXPECT_EQ(Energy(), 53);

    Merge->LeaveGame();
    RunFrame();
    // If a pause outside a run renewed the stored time, these four minutes would be lost and
    // Energy would stay at 53.
    Clock::Advance(TimeSpan::FromMinutes(4));
    SetPaused(true);
    SetPaused(false);
    StartRun();
    EXPECT_EQ(Energy(), 57);
}

} // namespace
} // namespace Bramblewick::MergePackage
