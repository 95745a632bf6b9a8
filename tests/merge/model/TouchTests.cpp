/*
 * Drives the board by taps, drags and merges, and searches it for pairs. Actions report to the
 * journal in order, and the board is then compared as text. In that text a prefix marks a lock: m
 * is a web, n is grass, and a number is the level needed.
 */
#include "support/merge/model/BoardTest.h"

namespace Bramblewick::MergePackage {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TouchTest = BoardTest;

TEST_F(TouchTest, FirstTapSelectsAndSecondActsByKindOfItem) {
    Start({"coin m:coin wheat . bolt gem"});
    // The empty cell 3 and column 9 outside the board do nothing. Wheat is selected once, while
    // the locked coin is selected again by its second tap. The open coin is selected, then
    // collected, and the third tap finds its cell empty.
    for (const int x : {3, 9, 2, 2, 1, 1, 0, 0, 0}) {
        Merge->HandleTap(x, 0);
    }
    EXPECT_THAT(Heard(), ElementsAre("Selected 2,0", "Selected 1,0", "Selected 1,0", "Selected 0,0", "Collected 0,0",
                                     "orders()", "$collectFromBoard"));
    EXPECT_EQ(Coins(), 5);

    Use(4, 0);
    Use(5, 0);
    EXPECT_EQ(Energy(), 105);
    EXPECT_EQ(Merge->GetCurrencyAmount("Gems"), 5);
    EXPECT_THAT(Board(), ElementsAre(". m:coin wheat . . ."));
}

TEST_F(TouchTest, DragsMoveSwapOrMergeAndAListenerMayAct) {
    Start({"wheat wheat . pie pie"});
    // Selects a cell from inside the merge's own update. The selection therefore lands in the
    // journal between the merge and its sound, and must not disturb the steps still to come.
    const auto view = Merge->OnBoardUpdated.Subscribe([this](const BoardUpdate& update) {
        if (update.front().Action == ActionType::Merged) {
            Merge->Select(1, 0);
        }
    });
    Drag({0, 0}, {2, 0});
    EXPECT_THAT(Heard(), ElementsAre("Moved 0,0 2,0", "sound MoveItem", "orders()"));
    Drag({2, 0}, {1, 0});
    EXPECT_THAT(Heard(), ElementsAre("Merged 2,0 1,0 + Unlocked", "Selected 1,0", "sound Merge", "animate 1,0",
                                     "orders()", "merged"));
    // Pie is the last of its chain, so two equal pies swap instead of merging.
    Drag({3, 0}, {4, 0});
    EXPECT_THAT(Heard(), ElementsAre("Swapped 3,0 4,0", "orders()", "sound MoveItem"));
    Drag({1, 0}, {3, 0});
    EXPECT_THAT(Board(), ElementsAre(". pie . dough pie"));
    EXPECT_TRUE(Merge->IsLastInChain(1, 0));
    EXPECT_FALSE(Merge->IsLastInChain(3, 0));
}

TEST_F(TouchTest, RefusedDragsChangeNothing) {
    const Rows rows{"wheat m:wheat n:wheat 5:wheat m:twig . m:. pie m:pie"};
    Start(rows);
    // In order: a cell onto itself, a locked source, an empty source, grass, a level lock, a
    // different item under a web, a locked empty cell, two items at the end of their chain, a
    // target outside the board and a source outside it.
    const std::pair<int, int> drags[] = {{0, 0}, {1, 0}, {5, 0}, {0, 2}, {0, 3},
                                         {0, 4}, {0, 6}, {7, 8}, {0, 9}, {-1, 0}};
    for (const auto& [from, to] : drags) {
        EXPECT_FALSE(Merge->CanMerge({from, 0}, {to, 0})) << from << " onto " << to;
        Drag({from, 0}, {to, 0});
        EXPECT_THAT(Heard(), ElementsAre(from < 0 ? "MergedFailed null" : fmt::format("MergedFailed {0},0", from)));
    }
    EXPECT_EQ(Board(), rows);
}

TEST_F(TouchTest, MergingOntoALockOpensItAndLoosensItsFourNeighbours) {
    Start({"n:twig n:log wheat", "n:dough m:wheat n:pie", "dough 2:twig n:twig"});
    Drag({2, 0}, {1, 1});
    // Right, left and upper neighbours turn from grass to web. The lower one keeps its level lock,
    // and the diagonal twigs stay hidden. The log at level 1 now counts as encountered but not as
    // unlocked.
    EXPECT_EQ(Heard().front(), "Merged 2,0 1,1 + Unlocked 1,1 2,1 0,1 1,0");
    EXPECT_THAT(Board(), ElementsAre("n:twig m:log .", "m:dough dough m:pie", "dough 2:twig n:twig"));
    EXPECT_THAT(Merge->GetMergeChain("Wood")->EncounteredLevels, ElementsAre(1));
    EXPECT_THAT(Merge->GetMergeChain("Wood")->UnlockedLevels, IsEmpty());

    Drag({0, 2}, {0, 1});
    EXPECT_THAT(Board(), ElementsAre("m:twig m:log .", "bread dough m:pie", "coin 2:twig n:twig"));
}

TEST_F(TouchTest, MergeRewardIsOfferedToOrdersAndFallsBackToTheSourceCell) {
    AddOrder(1, "a", {"coin"});
    Start({"dough", "pie", "dough"});
    // The source cell is the only one the merge leaves free, so the coin lands there and is
    // offered to the order.
    Drag({0, 2}, {0, 0});
    EXPECT_THAT(Heard(), ElementsAre("Merged 0,2 0,0 + Unlocked", "ProducedTo 0,2", "sound Merge", "animate 0,0",
                                     "OrderCellHighlight 0,2", "orders(a)", "merged"));
    EXPECT_THAT(Board(), ElementsAre("bread", "pie", "coin"));
}

TEST_F(TouchTest, UnknownMergeRewardIsLeftOut) {
    Config("bread").RewardOnMergeItemKey = "ghost";
    Start({"dough dough"});
    Drag({0, 0}, {1, 0});
    EXPECT_THAT(Board(), ElementsAre(". bread"));
}

TEST_F(TouchTest, HintSearchTakesOneColumnPerFrameAndCanBeCancelled) {
    Start({"twig wheat m:wheat"});
    const auto hint = Merge->GetMergeSuggestion({});
    const CancellationSource stop;
    const auto cancelled = Merge->GetMergeSuggestion(stop.Token());
    Wait(0.625f);
    EXPECT_FALSE(hint.IsDone());
    // Cancels the second search while both are running. The first has to finish undisturbed, so a
    // token may stop just its own search.
    stop.Cancel();
    Wait(0.125f);
    EXPECT_EQ(hint.Result(), (std::array{At(1, 0), At(2, 0)}));
    EXPECT_EQ(cancelled.Result(), std::nullopt);
    // The pair found includes a webbed item, which this question leaves out.
    EXPECT_FALSE(Merge->HasUnlockedMergeSuggestion());
}

TEST_F(TouchTest, HintSearchOnABoardWithoutAPairFindsNothing) {
    Start({"pie pie twig", "wheat dough ."});
    const auto hint = Merge->GetMergeSuggestion({});
    ASSERT_TRUE(WaitUntil([&] { return hint.IsDone(); }));
    EXPECT_EQ(hint.Result(), std::nullopt);
    EXPECT_FALSE(Merge->HasUnlockedMergeSuggestion());
}

TEST_F(TouchTest, MergeAllPairsEachItemOnceAndSkipsPairsThatWentStale) {
    Start({"wheat wheat wheat twig twig pie"});
    EXPECT_TRUE(Merge->HasUnlockedMergeSuggestion());
    const auto merging = Merge->TryMergeAll();
    // The twigs were already paired when this swap moves one of them to column 5. Their merge is
    // then skipped, although two equal twigs are still on the board. The third wheat had no
    // partner left.
    Drag({4, 0}, {5, 0});
    ASSERT_TRUE(WaitUntil([&] { return merging.IsDone(); }));
    EXPECT_THAT(Board(), ElementsAre(". dough wheat twig pie twig"));
}

} // namespace

} // namespace Bramblewick::MergePackage
