/*
 * Checks the progress bar of an area and the rewards paid when its last order is delivered. Tests
 * either play through the orders or start from an edited save in which just the last order is
 * open, then start that delivery and let the widget run. Item rewards go to the board for 1 Energy
 * each, or to the queue of items outside it when they cannot be placed. The widget has two ways to
 * pay, chosen by a serialized switch, and both are covered.
 */
#include "engine/data/Serialize.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progress/AreaProgress.h"
#include "support/game/GameSceneTest.h"

namespace Bramblewick {
namespace {

using namespace MergePackage;

class AreaProgressTest : public GameSceneTest {
protected:
    /// Starts in the first area with only its last order open, and with these rewards waiting.
    void BootAtLastOrder(std::vector<OrderReward> rewards) {
        Boot();
        // The save of a real run is edited, so everything but the orders stays as the game wrote
        // it.
        MergePlayerState saved = Merge().GetSaveData();
        saved.OrdersState = OrdersState();
        for (const OrderDataPtr& order : Level().ScriptedOrders) {
            saved.OrdersState->CompletedOrders.push_back(order->Key);
        }
        // The loop marked every scripted order as completed. Taking the last key off again leaves
        // that one open: of A, B and C, just A and B stay completed.
        saved.OrdersState->CompletedOrders.pop_back();
        // The last order comes without its gift, which would be counted among the queued rewards.
        saved.OrdersState->CurrentOrders = {std::make_shared<OrderData>(*Level().ScriptedOrders.back())};
        // This cuts a copy, so the scripted order in the level keeps all its rewards.
        saved.OrdersState->CurrentOrders.back()->Rewards.resize(1);
        Preferences::SetString(BootManager::BoardStateKey, saved.ToText());
        Restart();
        // Has to follow the restart, because Level() must reach the level of the new run.
        Level().AreaRewards = std::move(rewards);
    }

    static OrderLevel& Level() { return *Merge().OrderController()->GetCurrentLevel(); }
    static AreaProgress& Widget() { return *Scenes::Find<AreaProgress>(); }
    static std::string Percent() { return Widget().Object().Find("Safe/Banner/Bar/Percent")->Get<Label>()->Text(); }
    long TimesLogged(const std::string& text) const { return std::ranges::count(Logged(LogLevel::Info), text); }
};

TEST_F(AreaProgressTest, EachDeliveryShowsTheShareOnceAndARestartKeepsIt) {
    Boot();
    EXPECT_EQ(Percent(), "0%");
    DeliverNext(2);
    Skip(3);
    EXPECT_EQ(Percent(), "33%");
    // Two orders fill the bar twice. An order with several items must not fill it once for each
    // item.
    EXPECT_EQ(TimesLogged("Fill progress bar"), 2) << "the second order has two items";
    EXPECT_FALSE(Player::Exists("AreaProgress//Banner"));
    Restart();
    EXPECT_EQ(Percent(), "33%");
}

TEST_F(AreaProgressTest, EveryAreaPaysItsOwnRewardsOnceAndTheLevelThenRests) {
    Boot();
    for (int level = 1; level <= 5; ++level) {
        // A copy, because the controller moves on to the next area before the rewards of this one
        // are checked.
        const OrderLevel area = Level();
        ASSERT_EQ(area.Level, level);
        EXPECT_EQ(Widget().RewardImage()->GetSprite(), area.AreaRewardSprite);
        // Items are counted on the board and currencies by their balance, so both kinds of reward
        // can be compared in the same way.
        const auto owned = [](const OrderReward& reward) {
            return reward.Type == OrderRewardType::Item ? CountOnBoard(reward.RewardName)
                                                        : Merge().GetCurrencyAmount(reward.RewardName);
        };
        DeliverNext(static_cast<int>(area.ScriptedOrders.size()) - 1);
        // This starts the delivery without waiting for its end, so the amounts owned can be read
        // before the area pays its rewards.
        StartDelivery(Merge().GetOrdersList().at(0));
        std::map<std::string, int> expected;
        for (const OrderReward& reward : area.AreaRewards) {
            expected[reward.RewardName] = owned(reward) + reward.RewardCount;
        }
        // Every item that is placed costs 1 Energy.
        for (const OrderReward& reward : area.AreaRewards) {
            // A loop of its own, because the one above assigns: an Energy reward listed after an
            // item would overwrite the deduction. Where Energy is no reward, the entry goes below
            // zero but is not compared.
            expected[CurrencyName::Energy] -= reward.Type == OrderRewardType::Item ? reward.RewardCount : 0;
        }

        ASSERT_TRUE(SkipUntil([] { return Percent() == "100%"; }));
        // The bar falls back to 0% when the next area takes over, and by then the rewards must
        // have arrived.
        ASSERT_TRUE(SkipUntil([] { return Percent() == "0%"; }));
        for (const OrderReward& reward : area.AreaRewards) {
            EXPECT_EQ(owned(reward), expected[reward.RewardName]) << reward.RewardName << " of area " << level;
        }
        // The log runs on through all areas, so after the third area it must hold three entries.
        EXPECT_EQ(TimesLogged("Start give rewards"), level);
        Hand.Tap("AreaComplete//Close");
        Skip(1);
        EXPECT_FALSE(Player::Exists("AreaComplete")) << "one popup for each area";
    }
    Restart();
    Restart();
    EXPECT_FALSE(Player::Exists("AreaComplete"));
    EXPECT_EQ(BootManager::Instance()->PlayerState().CurrentLevel, 6);
}

TEST_F(AreaProgressTest, ItemsThatCannotBePlacedAreQueued) {
    BootAtLastOrder({{OrderRewardType::Item, "Tea__4", 3}});
    StartDelivery(Merge().GetOrdersList().at(0));
    // Leaves exactly 1 Energy. Placing an item costs 1, so one of the three items reaches the
    // board and the other two are queued.
    Merge().UpdateCurrency(CurrencyName::Energy, 1 - Energy(), "Debug");
    Skip(10);
    EXPECT_EQ(CountOnBoard("Tea__4"), 1);
    EXPECT_EQ(Merge().GetNonInventoryItemsAmount(), 2);
}

TEST_F(AreaProgressTest, AWorldOrderRightAfterTheLastOneDoesNotCostTheRewards) {
    // Stored before the boot so that the run starts with object 108 shown, which brings the open
    // world order.
    Preferences::SetString("WorldState", "[1,108]");
    BootAtLastOrder({{OrderRewardType::Item, "Tea__4", 1}});
    const OrderPtr worldOrder = Merge().GetWorldOrders().at(0);
    GiveItemsFor(*worldOrder);
    StartDelivery(Merge().GetOrdersList().at(0));
    // Completed while the last delivery is still under way, so that the two overlap.
    World().GetWorldPerson(1)->CompleteOrder();
    Skip(10);
    EXPECT_EQ(CountOnBoard("Tea__4"), 1);
}

// The rewards of an area with the Coins gained and the items queued that they should lead to. The
// defaults describe an area without rewards.
struct PlainFlowCase {
    std::vector<OrderReward> Rewards;
    int Coins = 0;
    int Queued = 0;
};

class PlainFlowTest : public AreaProgressTest, public testing::WithParamInterface<PlainFlowCase> {};

TEST_P(PlainFlowTest, GivesOnlyTheFirstReward) {
    BootAtLastOrder(GetParam().Rewards);
    // Sets the switch through the serialized name of the field. It comes after the boot, whose
    // restart would bring a new widget with the default value.
    ReadInto(Widget(), AnyJson::Parse(R"({"_useAreaCompleteAnimFlow": false})").Value());
    StartDelivery(Merge().GetOrdersList().at(0));
    // Read after the delivery has started, so that Coins booked at its start are not taken for the
    // reward.
    const int coins = Coins();
    Skip(10);
    EXPECT_EQ(Coins() - coins, GetParam().Coins);
    EXPECT_EQ(Merge().GetNonInventoryItemsAmount(), GetParam().Queued);
}

const OrderReward SevenCoins{OrderRewardType::Currency, "Coins", 7};
const OrderReward ThreeTrays{OrderRewardType::Item, "Tea__4", 3};

// Coins are paid in full, but an item reward of three queues a single item. Swapping the order of
// the two rewards shows that the second is left out.
INSTANTIATE_TEST_SUITE_P(AreaProgress, PlainFlowTest,
                         testing::Values(PlainFlowCase{{ThreeTrays, SevenCoins}, 0, 1},
                                         PlainFlowCase{{SevenCoins, ThreeTrays}, 7, 0}, PlainFlowCase{}));

TEST_F(AreaProgressTest, ALevelWithoutOrdersShowsNothingDone) {
    Boot();
    // The share would now be 0 of 0. Init has to work it out again and still show 0%.
    Level().ScriptedOrders.clear();
    Widget().Init();
    EXPECT_EQ(Percent(), "0%");
}

} // namespace
} // namespace Bramblewick
