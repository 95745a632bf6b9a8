/*
 * Follows orders on the strip from sorting to completion. A test adds its orders, ties some
 * entries to world items with Reveals, opens a board and taps Complete; the delivered items then
 * fly off and the strip slides away. Landings waits for those flights by counting the arrivals
 * that the fixture collects. A card tied to a world item stays until the test reveals that item
 * and raises the quest-complete event, and the strip returns when no such reveal is pending.
 */
#include "engine/render/Screen.h"
#include "engine/ui/controls/ScrollView.h"
#include "merge/view/board/SelectController.h"
#include "merge/view/orders/OrderRequiredItemVisual.h"
#include "merge/view/orders/OrderVisual.h"
#include "support/merge/view/BoardViewTest.h"

namespace Bramblewick::MergePackage {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

class OrdersStripTest : public BoardViewTest {
protected:
    OrdersStripTest() {
        IBoardView::OnCellItemAnimatedToWorld().Add(Root.Get(),
                                                    [this](const std::string& key) { Arrived.push_back(key); });
    }

    /// From left to right.
    Journal Cards() const {
        Journal keys;
        for (const auto& card : Strip->Object().GetAllInDescendants<OrderVisual>()) {
            keys.push_back(card->Order()->Key());
        }
        return keys;
    }

    // An unknown key makes the search end at the list's size, so `at` throws and the test fails
    // there instead of reading past the last card.
    Ref<SceneObject> Card(const std::string& key) const {
        const auto cards = Strip->Object().GetAllInDescendants<OrderVisual>();
        return &cards
                    .at(std::ranges::find(cards, key, [](const auto& card) { return card->Order()->Key(); }) -
                        cards.begin())
                    ->Object();
    }

    /// Makes an entry of the order reveal a world item that is seen at `pixel`.
    void Reveals(OrderData& order, int entry, int worldId, Vec2 pixel) {
        order.Items[entry].WorldObjectID = worldId;
        World->Items[worldId]->Object().SetName(order.Items[entry].ItemId);
        World->Items[worldId]->Object().SetWorldPosition({pixel, 0});
    }

    /// Runs until these cells are empty, and gives where each one's item was last seen.
    std::vector<Vec2> Landings(const std::vector<int>& columns) {
        std::vector<Vec2> landings(columns.size());
        // Positions are sampled while a cell still holds its item, so the last sample is the
        // landing point. Rounding to whole pixels lets callers compare exactly. The wait ends when
        // as many items have arrived as there are columns.
        EXPECT_TRUE(RunUntil(
            [&] {
                for (size_t index = 0; index < columns.size(); ++index) {
                    if (At(columns[index], 0)->Item()) {
                        landings[index] = glm::round(View(columns[index], 0)->Object().WorldPosition());
                    }
                }
                return Arrived.size() == columns.size();
            },
            5));
        return landings;
    }

    float StripY() const { return Strip->Object().AnchoredPosition().y; }

    // Never cleared, and Landings compares its whole size with the number of columns, so a second
    // call to Landings in one test would count the earlier arrivals too.
    Journal Arrived;
};

TEST_F(OrdersStripTest, CardsSortByProgressAndAnnounceOnceThatTheyCanBeCompleted) {
    AddOrder(1, "none", {"pie"});
    AddOrder(1, "partly", {"log", "log"});
    AddOrder(1, "soon", {"dough"});
    int announced = 0;
    OrderController::OnOrderCompletable().Add(Root.Get(), [&] { ++announced; });
    Open({"log wheat wheat"});
    // One of the two logs is on the board, which puts "partly" first; the other two have nothing
    // yet and keep the order they were added in.
    EXPECT_THAT(Cards(), ElementsAre("partly", "none", "soon"));
    const auto wanted = Card("partly")->Get<OrderVisual>()->GetRequiredItemVisuals();
    ASSERT_EQ(wanted.size(), 2u);
    // The single log can satisfy just one of the two equal entries.
    EXPECT_TRUE(wanted[0]->IsHighlighted() && !wanted[1]->IsHighlighted());
    EXPECT_TRUE(Shows(0, 0, "OrderFrame"));
    EXPECT_FALSE(Strip->HasCompletableOrder() || Player::Exists("Complete"));
    EXPECT_THROW(Card("none")->Get<OrderVisual>()->CompleteOrder(), std::logic_error);
    EXPECT_THROW(Strip->OrderCompleted("unknown"), std::logic_error);

    // Merging the two wheat gives the dough that "soon" waits for.
    DragCell({1, 0}, {2, 0});
    Settle();
    Hand.PressAt(Pixel(2, 0));
    // While the dough is held its frame is hidden, and it comes back at the cell where the dough
    // is dropped.
    Hand.MoveTo(Pixel(3, 3), 2);
    RunFrames(10);
    EXPECT_FALSE(Shows(2, 0, "OrderFrame"));
    Hand.Release();
    Settle();
    EXPECT_TRUE(Shows(3, 3, "OrderFrame") && !Shows(2, 0, "OrderFrame"));
    EXPECT_THAT(Cards(), ElementsAre("soon", "partly", "none"));
    // Carrying the dough from one cell to another must not announce the same order again.
    EXPECT_EQ(announced, 1);

    Hand.Tap(Card("partly")->Find("Item2"));
    EXPECT_EQ(Player::TextOf("ChainWindow//Title"), "log");
}

TEST_F(OrdersStripTest, TheStripScrollsBackWhenAnOrderBecomesCompletable) {
    for (const char* key : {"a", "b"}) {
        AddOrder(1, key, {"pie", "pie", "pie"});
    }
    AddOrder(1, "c", {"dough"});
    Open({"wheat wheat"});
    // The drag starts on an item of a card, which would open the chain window if it were taken for
    // a tap.
    Hand.DragBy(Card("b")->Find("Item1"), {-150, 0});
    Settle();
    const auto scroll = Strip->Object().Get<ScrollView>();
    EXPECT_GT(scroll->HorizontalPosition(), 0.3f);
    EXPECT_FALSE(Player::Exists("ChainWindow"));
    // The new dough completes "c", whose card moves to the front, so the strip has to return to 0
    // for the player to see it.
    DragCell({0, 0}, {1, 0});
    Settle();
    EXPECT_NEAR(scroll->HorizontalPosition(), 0, 0.001);
}

TEST_F(OrdersStripTest, ACompletionFliesItsItemsRemovesTheCardAndOffersTheReward) {
    Screen::SetSize(1080, 2340);
    OrderData& order = AddOrder(1, "fence", {"log", "log"});
    order.Rewards.push_back({OrderRewardType::Item, "pie", 1});
    // Only the first log gets a world target. The second has none and flies to the coin counter,
    // which is why Landings expects two different points.
    Reveals(order, 0, 1, {800, 2000});
    AddOrder(1, "other", {"pie"});
    Open({"log log"});
    const float shown = StripY();
    Hand.Tap(Card("fence")->Find("Complete"));
    // The board cannot be hidden while the completion is running; the same tap works at the end of
    // the test.
    Hand.Tap("HideBoardButton");
    EXPECT_TRUE(Grid->BoardShown());

    EXPECT_THAT(Landings({0, 1}), ElementsAre(Vec2(800, 2000), glm::round(Player::PositionOf("CurrencyBar/Coins"))));
    EXPECT_EQ(StripY(), shown - Tuning().OrderPanelSettings.AnimationDistance);
    // The flights are over, but the strip stays away until the reveal ends. Then the card goes,
    // the strip returns and the pie waits at the claim button.
    World->Reveal(1);
    IBoardView::OnWorldQuestCompleteAction().Raise();
    Wait(2);
    EXPECT_EQ(StripY(), shown);
    EXPECT_THAT(Cards(), ElementsAre("other"));
    EXPECT_EQ(Player::TextOf("Coins/Value"), "10");
    EXPECT_TRUE(Player::CanTap("ClaimReward"));
    ExpectViewsMatchModel();
    Hand.Tap("HideBoardButton");
    EXPECT_FALSE(Grid->BoardShown());
}

TEST_F(OrdersStripTest, TwoQuickCompletionsEachReachTheirOwnTargetAndLeaveWhenTheirOwnRevealEnds) {
    Reveals(AddOrder(1, "first", {"log"}), 0, 1, {100, 900});
    Reveals(AddOrder(1, "second", {"pie"}), 0, 2, {400, 850});
    AddOrder(1, "other", {"plank"});
    Open({"log pie"});
    const float shown = StripY();
    Hand.Tap(Card("first")->Find("Complete"));
    Hand.Tap(Card("second")->Find("Complete"));
    // Completing an order that is already on its way logs a warning, unlike an unknown key, which
    // throws.
    Strip->OrderCompleted("second");
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("second")));
    EXPECT_THAT(Landings({0, 1}), ElementsAre(Vec2(100, 900), Vec2(400, 850)));

    // Ending the first reveal removes the first card alone. The strip must stay away, because the
    // second reveal is still pending; it returns after that one ends.
    World->Reveal(1);
    IBoardView::OnWorldQuestCompleteAction().Raise();
    Wait(2);
    EXPECT_THAT(Cards(), UnorderedElementsAre("second", "other"));
    EXPECT_EQ(StripY(), shown - Tuning().OrderPanelSettings.AnimationDistance);
    World->Reveal(2);
    IBoardView::OnWorldQuestCompleteAction().Raise();
    Wait(2);
    EXPECT_THAT(Cards(), ElementsAre("other"));
    EXPECT_EQ(StripY(), shown);
    // Both orders pay 10, and the repeated call for "second" must not pay again.
    EXPECT_EQ(Coins(), 20);
}

TEST_F(OrdersStripTest, AWorldOrderThatEndsDuringAnotherRevealLeavesThatRevealItsCardAndTheStripAway) {
    Reveals(AddOrder(1, "fence", {"log"}), 0, 1, {100, 900});
    AddOrder(1, "other", {"plank"});
    LevelConfig(1).GenerationData = {{{"Wood", 1, 1, 2, 3, 1}}, 1, 1};
    Open({"twig twig log"});
    // The world order comes from UpdateOrders, so the producer is revealed before that call.
    World->Reveal(FakeWorld::ProducerId);
    Merge->UpdateOrders(true, {}, nullptr, false);
    Merge->OrdersUpdated(true, true);
    // Two twigs merge into a log in column 1. With the log in column 2 there is now one for each
    // of the two orders.
    DragCell({0, 0}, {1, 0});
    Settle();
    const std::string worldOrder = Merge->GetWorldOrders().at(0)->Key();
    const float shown = StripY();
    Hand.Tap(Card("fence")->Find("Complete"));
    Hand.Tap(Card(worldOrder)->Find("Complete"));
    // The positions do not matter here; the call is used to wait for both arrivals.
    Landings({2, 1});
    Wait(2);
    // The world order has no reveal to wait for, so its card leaves by itself. The full list is
    // not compared, since a finished world order can be followed by another with a key the test
    // does not know.
    EXPECT_THAT(Cards(), AllOf(Contains("fence"), Not(Contains(worldOrder))));
    EXPECT_EQ(StripY(), shown - Tuning().OrderPanelSettings.AnimationDistance);

    World->Reveal(1);
    IBoardView::OnWorldQuestCompleteAction().Raise();
    Wait(2);
    EXPECT_THAT(Cards(), Not(Contains("fence")));
    EXPECT_EQ(StripY(), shown);
}

TEST_F(OrdersStripTest, ACardWhoseItemWentToAnotherOrderLosesItsButtonAtOnce) {
    AddOrder(1, "first", {"log"});
    AddOrder(1, "second", {"log"});
    Open({"log"});
    const auto buttonIsShown = [this] { return Card("second")->Get<OrderVisual>()->GetButtonRectTransform().Active(); };
    // One log satisfies both orders, so both can be completed until the first takes it.
    ASSERT_TRUE(buttonIsShown());
    Card("first")->Get<OrderVisual>()->CompleteOrder();
    // No frame runs between the completion and this check, so the button has to go within the call
    // itself.
    EXPECT_FALSE(buttonIsShown());
}

TEST_F(OrdersStripTest, ADeliveredItemNeitherFollowsAFingerNorStaysSelected) {
    Reveals(AddOrder(1, "fence", {"log", "log"}), 0, 1, {100, 900});
    Open({"log log"});
    Hand.Tap("Complete");
    Hand.PressAt(Pixel(1, 0));
    Hand.MoveTo(Pixel(4, 4), 3);
    // The log is already promised to the order: it must stay in its cell although the finger has
    // moved to (4, 4).
    EXPECT_LT(glm::distance(Vec2(View(1, 0)->Object().WorldPosition()), Pixel(1, 0)), 0.1f);
    Hand.Release();
    // What a finger that took hold before the completion does when it lets go.
    Merge->HandleDrag({0, 0}, {4, 4});

    Landings({0, 1});
    Settle();
    // The press must not leave a selection behind on a cell that is empty once its log has flown.
    EXPECT_FALSE(Grid->GetSelectController()->GetSelectedCell());
    ExpectViewsMatchModel();
}

TEST_F(OrdersStripTest, TheFirstWorldOrderGoesToTheFrontAndIsDeliveredToItsPerson) {
    AddOrder(1, "scripted", {"pie"});
    LevelConfig(1).GenerationData = {{{"Wood", 1, 1, 2, 3, 1}}, 1, 1};
    Open({"twig twig pie"});
    const auto person = World->Items.at(FakeWorld::PersonIds[0]);
    person->Object().SetWorldPosition({300, 880, 0});
    World->Reveal(FakeWorld::ProducerId);
    Merge->UpdateOrders(true, {}, nullptr, false);
    Merge->OrdersUpdated(true, true);
    Settle();
    const std::string key = Merge->GetWorldOrders().at(0)->Key();
    // "scripted" could be completed at once, as its pie is on the board, yet the first world order
    // still stands before it.
    EXPECT_THAT(Cards(), ElementsAre(key, "scripted"));

    // Empties the record, so that the next call returns just what the tap on the card causes.
    Heard();
    Hand.Tap(Card(key)->Find("Item1"));
    EXPECT_THAT(Heard(), ElementsAre("look at 7"));
    Hand.TapWhenReady("ChainWindow//Close");

    DragCell({0, 0}, {1, 0});
    Settle();
    Hand.Tap(Card(key)->Find("Complete"));
    EXPECT_THAT(Landings({1}), ElementsAre(Vec2(300, 880)));
    Wait(2);
    const OrderPtr next = Merge->GetWorldOrders().at(0);
    // The next world order, for the same person, no longer jumps ahead and lands behind
    // "scripted".
    EXPECT_THAT(Cards(), ElementsAre("scripted", next->Key()));
    EXPECT_EQ(next->GetData()->WorldPerson.Get(), person.Get());
}

TEST_F(OrdersStripTest, ACardLooksAtWhatItRevealsAndSkipsWhatItCannotShow) {
    // Four entries on a card with room for three: the error is expected in advance, and the card
    // shows the first three. The entry tied to world item 3 decides where the view button looks.
    Reveals(AddOrder(1, "big", {"log", "pie", "pie", "pie"}), 1, 3, {});
    ExpectError("has no room for");
    Open({"."});
    Heard();
    Hand.Tap("ViewWorld");
    EXPECT_THAT(Heard(), ElementsAre("look at 3"));
    EXPECT_EQ(Strip->GetOrderVisual(0)->GetRequiredItemVisuals().size(), 3u);
    // There is a single card, so index 1 yields nothing rather than failing.
    EXPECT_FALSE(Strip->GetOrderVisual(1));
}

TEST_F(OrdersStripTest, ARunRestartedInTheMiddleOfACompletionIsAsGoodAsNew) {
    Reveals(AddOrder(1, "first", {"log"}), 0, 1, {100, 900});
    AddOrder(1, "other", {"pie"});
    Open({"log mill"});
    const float shown = StripY();
    const Vec2 corner = Pixel(6, 8);
    Hand.Tap("Complete");
    // Stops in the middle of the completion, with the strip away and the log still being
    // delivered.
    Wait(0.625f);
    Merge->LeaveGame();
    StartRun();
    Settle();

    EXPECT_EQ(Pixel(6, 8), corner);
    EXPECT_EQ(StripY(), shown);
    EXPECT_THAT(Cards(), ElementsAre("other"));
    // Cell (6, 8) is the far corner, so the board has 7 by 9 cells. Exactly 63 children means that
    // no view from the broken-off flight is left over.
    EXPECT_EQ(Root->Find("Board/Items")->ChildCount(), 63);
    EXPECT_EQ(Player::TextOf("Energy/Value"), "100");
    // The 10 coins are paid although the run ended before the reveal did.
    EXPECT_EQ(Player::TextOf("Coins/Value"), "10");
    TapCell(1, 0);
    TapCell(1, 0);
    EXPECT_EQ(Energy(), 99);
    Settle();
    ExpectViewsMatchModel();
    Hand.Tap("HideBoardButton");
    EXPECT_FALSE(Grid->BoardShown());
}

} // namespace
} // namespace Bramblewick::MergePackage
