/*
 * Boots the whole game on stored preferences and checks what a run writes, restores and logs. Most
 * state passes through two records: the player record and the world record, which is a list of
 * numbers. Tests change the running game through the merge facade or the boot manager, let some
 * time pass, and then restart or stop and start play to see what was kept.
 */
#include "engine/core/Time.h"
#include "helpcenter/JovCenter.h"
#include "support/game/GameSceneTest.h"

namespace Bramblewick {
namespace {

using namespace MergePackage;
using testing::Contains;
using testing::IsSupersetOf;

using BootManagerTest = GameSceneTest;

// Compared with the stored text as a whole, so the order of the keys and the missing blanks
// matter.
constexpr const char* NewPlayer = R"({"CurrentLevel":1,"CurrentEnergy":100,"CurrentCoins":0})";

TEST_F(BootManagerTest, AFirstStartStoresANewPlayer) {
    Boot();
    EXPECT_EQ(Preferences::GetString("PlayerState"), NewPlayer);
    EXPECT_EQ(Merge().GetCurrencyAmount(CurrencyName::Gems), 1000000);
    EXPECT_TRUE(Merge().IsRunning());
}

TEST_F(BootManagerTest, UnreadableRecordsCountAsAbsent) {
    Preferences::SetString("PlayerState", "{\"CurrentLevel\":");
    // This is valid JSON, but an object where the world record is a list, so it has to be reported
    // and replaced just like the broken player record.
    Preferences::SetString("WorldState", "{}");
    ExpectError("PlayerState");
    ExpectError("WorldState");
    Boot();
    EXPECT_EQ(Preferences::GetString("PlayerState"), NewPlayer);
    DeliverNext();
    EXPECT_EQ(Preferences::GetString("WorldState"), "[101,1,2,3,4,5]");
}

TEST_F(BootManagerTest, TheBoardAndTheBalancesSurviveARestart) {
    Boot();
    Give("Tea__4");
    BootManager::Instance()->AddItemToNonInventory();
    Merge().UpdateCurrency(CurrencyName::Coins, 42, "Debug");
    Merge().UpdateCurrency(CurrencyName::Energy, -30, "Debug");
    Skip(2);

    Restart();
    EXPECT_EQ(CountOnBoard("Tea__4"), 1);
    EXPECT_EQ(Merge().GetNextNonInventoryItem().value().ItemKey, "ArtTools__5");
    EXPECT_EQ(Coins(), 42);
    // A new player starts with 100 Energy and 0 Coins, so the debug changes leave 100 - 30 = 70
    // and 0 + 42 = 42.
    EXPECT_EQ(Energy(), 70);
}

TEST_F(BootManagerTest, StoppingAndStartingAgainPlaysOnFromWhatIsStored) {
    Boot();
    DeliverNext();
    // Showing this object opens the world order that has to be found again after the stop.
    Reveal(108);
    Give("Tea__4");

    BootManager::Instance()->StopPlay();
    EXPECT_FALSE(Merge().IsRunning());
    Skip(1);
    BootManager::Instance()->StartPlay();
    Skip(2);

    EXPECT_EQ(CountOnBoard("Tea__4"), 1);
    EXPECT_EQ(World().ActiveWorldProducers().size(), 1u);
    int freePersons = 0;
    // The loop ends only if each call takes the person it returns out of the free ones. One of
    // five is busy with the world order, so four calls succeed.
    while (World().GetUnusedWorldPerson()) {
        ++freePersons;
    }
    EXPECT_EQ(freePersons, 4) << "one of the five gives the open world order";
    DeliverNext();
    EXPECT_TRUE(WorldObject(102).IsShown());
}

TEST_F(BootManagerTest, ARunThatFailsIsLoggedAndLeavesTheHostEnabled) {
    Boot();
    BootManager::Instance()->StopPlay();
    Skip(1);
    // Play is stopped first so that the throwing handler is already in place when the run starts
    // again. The exception must end up in the log and not leave StartPlay.
    Merge().OnCurrenciesUpdated.Add(&Merge(),
                                    [](const CurrenciesData&) { throw std::runtime_error("No coins today"); });
    ExpectError("No coins today");
    BootManager::Instance()->StartPlay();
    EXPECT_THAT(Logged(LogLevel::Error), Contains("No coins today"));
    EXPECT_TRUE(BootManager::Instance()->Enabled());
}

TEST_F(BootManagerTest, SoundsAdsAndAnalyticsAreLogged) {
    Boot();
    Merge().PlaySound(MergeSounds::MoveItem);
    Merge().ShowAds("energy");
    // Missing parameters and an empty set of parameters are different cases and give different log
    // lines.
    Merge().LogAnalytics("bare", std::nullopt);
    Merge().LogAnalytics("empty", AnalyticsParameters());
    EXPECT_THAT(Logged(LogLevel::Info),
                IsSupersetOf({"PlaySound [MoveItem]", "ShowAds [energy]", "Log Event [bare] with no params",
                              "Log Event [empty] wit 0 params"}));
}

TEST_F(BootManagerTest, OnlyClosingTheHelpCenterRestoresTheFrameRate) {
    using namespace JovCenterTool;
    Boot();
    // A rate other than the 60 expected after closing, so that the test can tell an untouched rate
    // from a restored one.
    Time::SetTargetFrameRate(30);
    JovCenter::OnInteraction().Raise(nullptr, {"", JovCenterEventType::JovCenterOpen});
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    JovCenter::OnInteraction().Raise(nullptr, {"", JovCenterEventType::JovCenterClose});
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

} // namespace
} // namespace Bramblewick
