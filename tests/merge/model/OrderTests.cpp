/*
 * Plays scripted orders from delivery to level-up on a test board. CompleteOrder settles rewards,
 * claimed cells and the level at once, while the announcement, the highlight changes and the
 * closing event follow on a timer that Wait advances; several tests check the state on both sides
 * of that gap. Heard returns the events and empties the log, so a comparison covers what has
 * happened since the previous call. Restart shows which results were saved.
 */
#include "support/merge/model/BoardTest.h"

namespace Bramblewick::MergePackage {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OrderTest : public BoardTest {
protected:
    std::vector<std::string> OpenKeys() const { return KeysOf(Merge->GetOrdersList()); }
    int Level() const { return Merge->MergeModel().Level; }
};

TEST_F(OrderTest, HighlightsFollowWantedItems) {
    AddOrder(1, "a", {"pie", "twig"});
    Start({"pie . twig"});
    // The wanted pie takes its mark along: 0,0 loses it and 1,0 gains it.
    Drag({0, 0}, {1, 0});
    EXPECT_THAT(Heard(), ElementsAre("Moved 0,0 1,0", "sound MoveItem", "OrderCellUnhighlight 0,0",
                                     "OrderCellHighlight 1,0", "orders(a)"));
    // Both swapped items are wanted, so both cells end up marked, but the marks are cleared first.
    // The sound comes last here, unlike in a plain move.
    Drag({1, 0}, {2, 0});
    EXPECT_THAT(Heard(), ElementsAre("Swapped 1,0 2,0", "OrderCellUnhighlight 1,0 2,0", "OrderCellHighlight 1,0 2,0",
                                     "orders(a)", "sound MoveItem"));
}

TEST_F(OrderTest, EveryEntryNeedsACellOfItsOwnThatNoCompletionHasTaken) {
    AddOrder(1, "two", {"pie", "pie"});
    AddOrder(1, "one", {"pie"});
    Start({"pie pie m:pie"});
    EXPECT_TRUE(Merge->GetOrdersList()[0]->CanBeCompleted());
    ASSERT_TRUE(Merge->CompleteOrder("one"));
    Heard();
    // "two" needs two pies and has one free: the first is claimed and the third is still locked.
    // "one" is already completed and "ghost" does not exist. None of the three calls may pay, so
    // the coins stay at 10.
    for (const char* key : {"two", "one", "ghost"}) {
        EXPECT_EQ(Merge->CompleteOrder(key), nullptr) << key;
    }
    EXPECT_EQ(Coins(), 10);
    Wait(1);
    EXPECT_THAT(Heard(), ElementsAre("OrderCompleted 0,0 + OrderCellUnhighlight 0,0", "OrderCellHighlight"));
}

TEST_F(OrderTest, CompletionPaysAtOnceAndPlaysOutAtTheConfiguredTimes) {
    AddOrder(1, "a", {"pie", "twig"}).Rewards.push_back({OrderRewardType::Item, "sack", 5});
    AddOrder(1, "b", {"bread"});
    AddOrder(1, "c", {"bread"});
    // The open list holds three orders, so d enters once a has left, although the c it names is
    // still open.
    AddOrder(1, "d", {"log"}).RequiredCompletedOrders = {"c"};
    Start({"pie twig pie log"});
    EXPECT_THAT(OpenKeys(), ElementsAre("a", "b", "c"));
    // With the camera moving, the announcement comes after 3 seconds instead of 1. The closing
    // event follows 3.5 seconds later, at 6.5.
    Game->CameraMoving = true;
    Merge->CompleteOrder("a");
    EXPECT_THAT(Heard(), ElementsAre("PutToNonInventorySuccess (no list)", "completed a"));
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Merge->GetNonInventoryItemsAmount(), 1);

    Wait(2.875f);
    EXPECT_THAT(Heard(), IsEmpty());
    Wait(0.125f);
    // Cell 2,0 holds the spare pie, marked for a but not delivered; with a gone, no order wants
    // it. The log at 3,0 gets its mark because d has come in.
    EXPECT_THAT(Heard(),
                ElementsAre("OrderCompleted 0,0 1,0 + OrderCellUnhighlight 0,0 2,0 1,0", "OrderCellHighlight 3,0"));
    Wait(3.375f);
    EXPECT_THAT(Heard(), IsEmpty());
    Wait(0.125f);
    Merge->OrdersUpdated(true, false);
    EXPECT_THAT(Heard(), ElementsAre("$orderCompleted", "orders(b c d)"));
}

TEST_F(OrderTest, RedrawAfterOverlappingCompletionsListsOnlyOpenOrders) {
    AddOrder(1, "a", {"pie"});
    AddOrder(1, "b", {"twig"});
    AddOrder(1, "c", {"log"});
    Start({"pie twig"});
    Game->CameraMoving = true;
    Merge->CompleteOrder("a");
    Game->CameraMoving = false;
    Merge->CompleteOrder("b");
    // Long enough for both completions to play out, as the slower kind takes 6.5 seconds.
    Wait(10);
    Merge->OrdersUpdated(true, false);
    EXPECT_EQ(Heard().back(), "orders(c)");
}

TEST_F(OrderTest, DelayedHighlightsAllowForItemsMovedMeanwhile) {
    AddOrder(1, "a", {"pie"});
    AddOrder(2, "b", {"log"});
    Start({"pie pie log"});
    // This was the last order of level 1, so b from level 2 opens right away and wants the log.
    Merge->CompleteOrder("a");
    Drag({1, 0}, {2, 0});
    EXPECT_THAT(Heard(), testing::Contains("OrderCellHighlight 1,0"));
    Wait(1);
    // The swap took the spare pie to 2,0, so its mark is cleared there. Clearing 1,0, where the
    // pie was at completion, would unmark the log that b wants.
    EXPECT_THAT(Heard(), ElementsAre("OrderCompleted 0,0 + OrderCellUnhighlight 0,0 2,0", "OrderCellHighlight"));
}

TEST_F(OrderTest, DeliveredItemsCannotBeUsedWhileTheyWaitToLeave) {
    AddOrder(1, "a", {"wheat", "coin", "sack"});
    const Rows rows{"wheat coin sack wheat ."};
    Start(rows);
    Merge->CompleteOrder("a");
    // The wheat at 0,0 is delivered and the one at 3,0 is free. Merging is refused both ways, or a
    // claimed item could still turn into something else.
    EXPECT_FALSE(Merge->CanMerge({0, 0}, {3, 0}));
    EXPECT_FALSE(Merge->CanMerge({3, 0}, {0, 0}));
    Use(1, 0);
    Use(2, 0);
    Merge->ProducerTouched(At(2, 0));
    Merge->SellItem(0, 0);
    Merge->PutToInventory({0, 0});
    Drag({0, 0}, {4, 0});
    Drag({3, 0}, {0, 0});
    Drag({3, 0}, {1, 0});
    // Using the coin and selling the wheat fail without an event, so the unchanged board and the
    // 10 coins from the order are the proof for those two.
    EXPECT_THAT(Heard(), ElementsAre("ProduceFailed 2,0", "PutToInventoryFailed 0,0", "MergedFailed 0,0",
                                     "MergedFailed 3,0", "MergedFailed 3,0"));
    EXPECT_EQ(Board(), rows);
    EXPECT_EQ(Coins(), 10);
}

TEST_F(OrderTest, LevelUpWaitsForTheRevealToCelebrate) {
    AddOrder(1, "a", {"pie"}).Items[0].WorldObjectID = 99;
    LevelConfig(1).ScriptedOrders[0]->ExtraWorldItemsID = {2};
    // Four orders against an open list of three: e counts as incomplete without being listed.
    for (const char* key : {"b", "c", "d", "e"}) {
        AddOrder(2, key, {"log"});
    }
    Start({"pie 2:log"});
    Merge->CompleteOrder("a");
    EXPECT_THAT(Heard(), ElementsAre("completed a"));
    EXPECT_EQ(Game->Player.CurrentLevel, 2);
    EXPECT_THAT(OpenKeys(), ElementsAre("b", "c", "d"));
    EXPECT_EQ(Merge->OrderController()->GetIncompleteOrdersForCurrentLevel().size(), 4U);
    // The player data is already on level 2, while the cell locked until level 2 still waits.
    EXPECT_TRUE(At(1, 0)->IsLocked());

    // The pie is reported twice, and the popup still comes once.
    IBoardView::OnCellItemAnimatedToWorld().Raise("pie");
    IBoardView::OnCellItemAnimatedToWorld().Raise("pie");
    IBoardView::OnWorldQuestCompleteAction().Raise();
    EXPECT_THAT(Heard(), ElementsAre("force board toggle", "area complete popup"));
}

TEST_F(OrderTest, QuittingRightAfterACompletionLosesNothingAndPaysNothingTwice) {
    OrderData& order = AddOrder(1, "a", {"pie", "twig"});
    order.Items[1].WorldObjectID = 1;
    // Only 2 and 3 get through: -1 and 99 are missing from the announced extras and from the
    // stored ids.
    order.ExtraWorldItemsID = {2, -1, 3, 99};
    AddOrder(2, "b", {"log"});
    Start({"pie twig coin mill ."});
    Use(3, 0);
    Use(2, 0);
    Merge->CompleteOrder("a");
    EXPECT_THAT(Heard(), testing::Contains("quest [1] extras [2, 3]"));

    // There was no Wait, so the timed part of the completion has not run. Energy is 99 after one
    // use of the mill, and the 15 coins are 10 from the order plus 5 from the coin. The delivered
    // pie and twig must not come back.
    Restart();
    EXPECT_EQ(Game->Player, (PlayerState{2, 99, 15}));
    EXPECT_THAT(FakeWorld::StoredIds(), ElementsAre(1, 2, 3));
    EXPECT_THAT(Board(), ElementsAre(". . . mill wheat"));
    EXPECT_THAT(OpenKeys(), ElementsAre("b"));
    EXPECT_THAT(Merge->GetCompletedOrders(), ElementsAre("a"));
}

TEST_F(OrderTest, ALongRunKeepsEveryKeyButOnlyTheLatestOrders) {
    constexpr int Count = 40;
    // One order more than the loop completes, so level 1 never runs out.
    for (int number = 0; number <= Count; ++number) {
        AddOrder(1, std::to_string(number), {"pie"});
    }
    Start({"."});
    for (int number = 0; number < Count; ++number) {
        ASSERT_TRUE(Merge->CreateItem(nullptr, Merge->ItemsController()->CreateItem("pie", nullptr, false)));
        const OrderPtr completed = Merge->CompleteOrder(OpenKeys().at(0));
        ASSERT_TRUE(completed);
        ASSERT_EQ(Merge->CompletedOrders().back(), completed);
        // Frees the board's single cell for the next pie.
        At(0, 0)->RemoveItem();
        Wait(1);
    }
    // All 40 keys have to last, while older order objects are dropped; the loop checks that the
    // newest is at the back.
    EXPECT_EQ(Merge->GetCompletedOrders().size(), Count);
    EXPECT_LT(Merge->CompletedOrders().size(), Count);
}

TEST_F(OrderTest, LevelRisesOncePerPassAndStopsPastTheLastOne) {
    LevelConfig(1);
    LevelConfig(2);
    // Neither level has orders, so both count as finished, yet the start climbs just one level, to
    // 2. The next pass gives 3, one past the last entry, and there it stays.
    Start({"."});
    EXPECT_EQ(PlayerState::Load(), (PlayerState{2, 100, 0}));
    IBoardView::OnWorldQuestCompleteAction().Raise();
    EXPECT_THAT(Heard(), ElementsAre("force board toggle", "area complete popup"));
    Merge->AddCurrency("Coins", 7);
    Merge->UpdateOrders(true, {}, nullptr, false);
    EXPECT_EQ(PlayerState::Load(), (PlayerState{3, 100, 7}));
    for (int start = 0; start < 2; ++start) {
        Restart();
        Merge->UpdateOrders(true, {}, nullptr, false);
        EXPECT_EQ(Level(), 3);
    }
}

TEST_F(OrderTest, LevelUsesTheLastEntryItHasReachedOrElseTheFirst) {
    EXPECT_EQ(Orders.GetConfigForLevel(1), nullptr);
    LevelConfig(2);
    LevelConfig(5);
    // With entries 2 and 5, level 4 has not reached 5 and uses 2, while level 1 lies before both
    // and takes the first.
    for (const auto& [level, entry] : {std::pair{1, 2}, {2, 2}, {4, 2}, {5, 5}, {9, 5}}) {
        EXPECT_EQ(Orders.GetConfigForLevel(level)->Level, entry);
    }
}

} // namespace

} // namespace Bramblewick::MergePackage
