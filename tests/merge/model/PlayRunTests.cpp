/*
 * Follows whole runs of the game: what a start announces, how a run ends and what carries over to
 * the next. Play begins a run on the stored state, LeaveGame ends it and Result delivers the final
 * balances. State kept in preferences outlives a run, whereas timers, the sale that could be
 * undone and the list of completed order objects do not.
 */
#include "merge/model/analytics/AnalyticsController.h"
#include "support/merge/model/BoardTest.h"

namespace Bramblewick::MergePackage {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PlayRunTest = BoardTest;

TEST_F(PlayRunTest, StartAnnouncesTheBoardThenOpensLevelLocksOnce) {
    NewPlayer.CurrentLevel = 4;
    AddOrder(4, "a", {"pie", "twig"});
    // Installing and playing as separate steps keeps the opening events in the log, which Start
    // would have dropped.
    InstallAssets({"twig 4:pie 5:pie"});
    Play();
    IBoardView::OnBoardCreated().Raise();
    // At level 4 the cell marked 4 opens and the one marked 5 stays shut. The unlock is heard
    // once, even though OnBoardCreated is raised after the start.
    EXPECT_THAT(Heard(),
                ElementsAre("area progress", "board generated", "$Init", "Unlocked 1,0", "OrderCellHighlight 1,0",
                            "orders(a)", "OrderCellHighlight 1,0 0,0 + OrderCellUnhighlight"));
    EXPECT_THAT(Board(), ElementsAre("twig pie 5:pie"));
    EXPECT_TRUE(Merge->GetOrdersList().front()->CanBeCompleted());
}

TEST_F(PlayRunTest, EachRunEndsOnceOffTheMainThreadWithItsBalances) {
    std::vector<bool> endedOnMainThread;
    const auto listening = Merge->OnPlayEnd.Subscribe([&] { endedOnMainThread.push_back(Runtime::OnMainThread()); });
    Gems = 7;
    Start({"pie"});
    Merge->SellItem(0, 0);
    Wait(1);
    EXPECT_FALSE(Result.IsDone());
    Merge->LeaveGame();
    // A second call must not end the run again: the two runs leave exactly two entries in
    // endedOnMainThread.
    Merge->LeaveGame();
    EXPECT_TRUE(Merge->CancellationToken().IsCancelled());
    EXPECT_THAT(Result.Result(), testing::FieldsAre(100, 3, 7));

    const CancellationSource host;
    Play(host.Token());
    EXPECT_FALSE(Result.IsDone());
    // Cancelling the host's token completes the result the host waits for, but the run goes on
    // with its own token until LeaveGame.
    host.Cancel();
    EXPECT_TRUE(Result.IsDone());
    EXPECT_TRUE(Merge->IsRunning());
    EXPECT_FALSE(Merge->CancellationToken().IsCancelled());
    Merge->LeaveGame();
    EXPECT_THAT(endedOnMainThread, ElementsAre(false, false));
}

TEST_F(PlayRunTest, NothingOfAnEarlierRunActsOnTheNext) {
    AddOrder(1, "a", {"pie"});
    Start({"pie twig"});
    Merge->SellItem(1, 0);
    Merge->CompleteOrder("a");
    Merge->LeaveGame();
    Play();
    // Drops the opening events of the new run, so that whatever follows could come only from the
    // sale or the completion left pending in the first.
    Heard();

    Merge->UndoSell();
    Wait(10);
    IBoardView::OnCellItemAnimatedToWorld().Raise("pie");
    IBoardView::OnWorldQuestCompleteAction().Raise();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(Board(), ElementsAre(". ."));
    EXPECT_THAT(Merge->CompletedOrders(), IsEmpty());
}

TEST_F(PlayRunTest, BalancesGoByExactName) {
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(Merge->GetCompletedOrders(), IsEmpty());
    Start({"."});
    CurrenciesData last;
    const auto listening = Merge->OnCurrenciesUpdated.Subscribe([&](const CurrenciesData& data) { last = data; });
    Merge->UpdateCurrency("Gems", -4, "Debug");
    Merge->UpdateCurrency("Energy", std::numeric_limits<int>::max(), "Debug");
    // The lower-case name matches no balance, so coins stay at 0 and a warning is logged.
    // Listeners are still told, with this call's reason.
    Merge->UpdateCurrency("coins", 5, "FakeAd");
    EXPECT_THAT(last, testing::FieldsAre(std::numeric_limits<int>::max(), -4, 0, "FakeAd"));
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("Unknown currency coins"));
}

TEST_F(PlayRunTest, FirstTimeEventsGoOutOncePerInstallation) {
    NewPlayer.CurrentEnergy = 1;
    AddOrder(1, "a", {"pie"});
    const auto playEverything = [this] {
        // The mill spends the single energy point and puts wheat at 1,0, which the drag merges
        // into the locked wheat. That gives four first-time events before the sale.
        Use(0, 0);
        Drag({1, 0}, {2, 0});
        Merge->SellItem(2, 0);
        Merge->PutToNonInventory("sack");
        Merge->ClaimNonInventoryItem();
        Merge->CompleteOrder("a");
        AnalyticsController::Instance()->OnEnergyPurchased();
    };
    Start({"mill . m:wheat pie"});
    playEverything();
    EXPECT_THAT(AnalyticsController::Instance()->Stats(), testing::FieldsAre(1, 1, 0, 1));
    EXPECT_THAT(std::exchange(Analytics, {}),
                ElementsAre("FirstTimeEvent tapped_producer", "FirstTimeEvent energy_zero",
                            "FirstTimeEvent merged_locked_space", "FirstTimeEvent merged", "FirstTimeEvent traded_item",
                            "FirstTimeEvent new_producer", "Jovic: BoardToWorld", "FirstTimeEvent completed_order",
                            "CoinsForEnergy", "FirstTimeEvent energy_purchased"));
    EXPECT_EQ(Preferences::GetInt("FTU_ITEM_PRODUCED"), 1);

    // Clears the board and player progress but keeps the first-time flags, so the same actions can
    // be replayed from scratch and just the repeatable events go out.
    Preferences::DeleteKey(MergePlayerState::PreferenceKey);
    Preferences::DeleteKey(PlayerState::PreferenceKey);
    Restart();
    playEverything();
    EXPECT_THAT(Analytics, ElementsAre("Jovic: BoardToWorld", "CoinsForEnergy"));

    AnalyticsController::Instance()->Dispose();
    EXPECT_EQ(AnalyticsController::Instance(), nullptr);
}

} // namespace

} // namespace Bramblewick::MergePackage
