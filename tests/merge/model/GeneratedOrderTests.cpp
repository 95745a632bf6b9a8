/*
 * Checks orders that the game draws from weighted chain presets instead of reading them from a
 * level's script. The fixture puts presets into level 1 and reveals the world producer before the
 * run starts, since no such orders exist until then; tests read the generated orders back from the
 * running game. The clear order is tried on a separate OrderModel over a board snapshot, and the
 * weight limits through asset loading alone. Draws vary, so checks on them use sets, unordered
 * matches or tolerances.
 */
#include "engine/data/Assets.h"
#include "merge/model/config/ConfigAssets.h"
#include "support/merge/model/BoardTest.h"

namespace Bramblewick::MergePackage {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class GeneratedOrderTest : public BoardTest {
protected:
    // The fixed 2 and 3 are the level factor and the basic value, so a wanted item pays 3 times 2
    // to the power of its level: 3, 6 or 12 for levels 0 to 2.
    static ChainGenerationPreset Preset(const std::string& chain, int minLevel, int maxLevel, float weight = 1) {
        return {chain, minLevel, maxLevel, 2, 3, weight};
    }

    /// Level 1 stays open on an order for `scriptedItem`, and the world has a producer.
    void StartWith(OrderGenerationPreset generation, const std::string& scriptedItem = "gem") {
        AddOrder(1, "a", {scriptedItem});
        LevelConfig(1).GenerationData = std::move(generation);
        World->Reveal(FakeWorld::ProducerId);
        Start({"."});
    }

    // Items of multi-item orders land in one flat list with duplicates kept, so a count shows how
    // often an item is wanted.
    std::vector<std::string> WantedItems() const {
        std::vector<std::string> keys;
        for (const OrderPtr& order : Merge->GetWorldOrders()) {
            std::ranges::transform(order->GetData()->Items, std::back_inserter(keys), &OrderItem::ItemId);
        }
        return keys;
    }
};

TEST_F(GeneratedOrderTest, OrdersComeWithTheFirstWorldProducerAndAreRefilled) {
    AddOrder(1, "a", {"gem"});
    // Room for three orders of at most one item each.
    LevelConfig(1).GenerationData = {{Preset("Wood", 0, 2)}, 3, 1};
    Start({"twig log plank"});
    EXPECT_THAT(Merge->GetWorldOrders(), IsEmpty());

    World->Reveal(FakeWorld::ProducerId);
    Merge->UpdateOrders(true, {}, nullptr, false);
    const OrderList orders = Merge->GetWorldOrders();
    ASSERT_THAT(WantedItems(), UnorderedElementsAre("twig", "log", "plank"));
    EXPECT_THAT(orders[0]->Key(), MatchesRegex("AG_[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(orders[0]->GetData()->WorldPerson.Get(), World->GetWorldPerson(8));
    EXPECT_EQ(orders[1]->GetData()->WorldPerson.Get(), World->GetWorldPerson(9));
    // The third order exists even though no person was left for it.
    EXPECT_FALSE(orders[2]->GetData()->WorldPerson);

    Wait(1);
    // Empties the event log, so that front() below is the first event of the completion.
    Heard();
    Merge->CompleteOrder(orders[0]->Key());
    EXPECT_EQ(Heard().front(), "person 8 celebrates");
    EXPECT_EQ(Coins(), 3 << orders[0]->CompletionCells()[0]->Item()->Config().Level);
    EXPECT_EQ(Analytics.front(), "Jovic: WorldProducerOrder");
    EXPECT_THAT(WantedItems(), UnorderedElementsAre("twig", "log", "plank"));
    // Eighths of a second are exact in binary: 4.875 stops just short of five seconds and 0.125
    // lands on them.
    Wait(4.875f);
    EXPECT_THAT(Heard(), SizeIs(2));
    Wait(0.125f);
    EXPECT_THAT(Heard(), ElementsAre("$orderCompleted"));
}

TEST_F(GeneratedOrderTest, SecondRunOfTheSameProgramKeepsEachOrdersPerson) {
    World->SetUsedWorldPerson(World->GetWorldPerson(8));
    StartWith({{Preset("Wood", 0, 2)}, 1, 1});
    // Forgets person 9, whom the first run took because 8 was in use. The second run must mark 9
    // busy again from the saved order.
    World->BusyPersons.clear();
    Play();
    EXPECT_THAT(World->BusyPersons, ElementsAre(World->GetWorldPerson(9)));
}

// Lots of 3, 1 and 1. Ten times 0.1 is 1 in single precision, but a little more than 1 in double precision.
TEST_F(GeneratedOrderTest, ChainsAreDrawnByStartedTenthsAvoidingThoseOfScriptedOrders) {
    // Weight 0.25 is 2.5 tenths and counts as 3 lots; weight 0 still gets 1. Prize is left out
    // because the scripted order wants a gem, so 400 orders split 240, 80 and 80. If 0.1 counted
    // as 2 lots, twig would be near 133 and miss its tolerance.
    StartWith(
        {{Preset("Food", 0, 0, 0.25f), Preset("Wood", 0, 0, 0.1f), Preset("Mill", 0, 0, 0), Preset("Prize", 0, 0)},
         400,
         1});
    const auto wanted = WantedItems();
    EXPECT_NEAR(std::ranges::count(wanted, "wheat"), 240, 25);
    EXPECT_NEAR(std::ranges::count(wanted, "twig"), 80, 25);
    EXPECT_NEAR(std::ranges::count(wanted, "mill"), 80, 25);
    EXPECT_EQ(std::ranges::count(wanted, "coin"), 0);
}

TEST_F(GeneratedOrderTest, ItemCountsSpanTheirRangeAndEachItemIsPaid) {
    // Level 2 pays 12 an item, so one to three items give 12, 24 or 36. The scripted log is from
    // the Wood chain too, but with no other chain to draw from, Wood is still used.
    StartWith({{Preset("Wood", 2, 2)}, 40, 3}, "log");
    std::set<int> rewards;
    for (const OrderPtr& order : Merge->GetWorldOrders()) {
        rewards.insert(order->GetData()->Rewards.at(0).RewardCount);
    }
    EXPECT_THAT(rewards, ElementsAre(12, 24, 36));
}

TEST_F(GeneratedOrderTest, RewardsRoundHalvesToEven) {
    // 2 times 1.5 squared is 4.5, which goes to the even 4; 2 times 1.5 cubed is 6.75, which gives
    // 7. Level 500 exceeds the int range and is held at its maximum.
    const ChainGenerationPreset preset{.ItemLevelFactor = 1.5f, .ChainBasicValue = 2};
    EXPECT_EQ(preset.RewardForLevel(2), 4);
    EXPECT_EQ(preset.RewardForLevel(3), 7);
    EXPECT_EQ(preset.RewardForLevel(500), std::numeric_limits<int>::max());
}

TEST_F(GeneratedOrderTest, AWeightThatWouldFloodTheDrawFailsTheOrdersAtLoad) {
    // The weight is pasted in as raw text, so 1e300, too large for a float, reaches the loader as
    // written. The first preset has no Probability, hence index 1 in the expected path.
    const auto loadWith = [](std::string_view weight) {
        Assets::Provide("OrdersConfig", fmt::format(R"({{"type": "OrdersConfigurationAsset", "Orders": {{"Levels": [
            {{"GenerationData": {{"ChainsPreset": [{{"ChainKey": "Wood"}}, {{"Probability": {0}}}]}}}}]}}}})",
                                                    weight));
        return Assets::Load<Configuration::Assets::OrdersConfigurationAsset>("OrdersConfig")
            ->GetConfig()
            .Levels.at(0)
            ->GenerationData.ChainsPreset.at(1)
            .Probability;
    };
    for (const char* weight : {"-3", "0", "1000"}) {
        EXPECT_EQ(loadWith(weight), std::stof(weight));
    }
    // 1000 itself still passes. 3e38 fits a float, but ten times as much, as a count of tenths,
    // would not.
    for (const char* weight : {"1000.5", "3e38", "1e300"}) {
        EXPECT_THAT([&] { loadWith(weight); }, ThrowsMessage<DataError>(testing::StrEq(
                                                   "data/OrdersConfig.json: Orders.Levels[0].GenerationData."
                                                   "ChainsPreset[1].Probability: it must be a number up to 1000")))
            << weight;
    }
}

TEST_F(GeneratedOrderTest, PresetForAMissingItemGivesNoOrderAndTakesNoPerson) {
    // Neither preset leads to an item, so all eight places stay empty, and no person may stay busy
    // for an order that never came about.
    StartWith({{Preset("Wood", 7, 7), Preset("Ghost", 0, 0)}, 8, 1});
    EXPECT_THAT(Merge->GetWorldOrders(), IsEmpty());
    EXPECT_THAT(World->BusyPersons, IsEmpty());
    ExpectError("Wood");
    ExpectError("Ghost");
}

TEST_F(GeneratedOrderTest, ClearOrderAsksForTheBestFreeItemAndIsRenewedAtNoon) {
    AddOrder(1, "a", {"gem"}).PersonageIcon = "Hazel";
    LevelConfig(1).Personages = {"Hazel", "Otis"};
    // Level 9 puts the mill above the bread, yet the bread is expected: level alone does not
    // decide.
    Config("mill").Level = 9;
    Start({"mill twig bread plank m:pie"});
    MergeModel board = Merge->MergeModel().Snapshot();
    OrderModel orders(Orders, std::nullopt, board, *Merge->ItemsController(), *Merge);
    orders.TryGenerateOrder(false);
    const DateTime noon(2025, 3, 10, 12, 0, 0);
    Clock::Set(noon.AddMinutes(30));

    // Without presets nothing is generated, and the stored time is the noon half an hour ago. The
    // next attempt succeeds and moves it to noon on the 11th.
    EXPECT_EQ(orders.GenerateClearOrder(), nullptr);
    EXPECT_EQ(orders.GetSaveData().ClearBoarOrderRegeneration, noon.Ticks());

    LevelConfig(1).GenerationData.ChainsPreset = {Preset("Wood", 0, 0)};
    ASSERT_TRUE(orders.GenerateClearOrder());
    // A second model built from the saved state has to hand back the same order, which covers
    // loading as well as saving.
    const OrdersState saved =
        OrderModel(Orders, orders.GetSaveData(), board, *Merge->ItemsController(), *Merge).GetSaveData();
    EXPECT_EQ(saved.ClearBoarOrderRegeneration, noon.AddDays(1).Ticks());
    EXPECT_THAT(saved.ClearBoardOrder->Key, testing::StartsWith("CLEAR_"));
    EXPECT_EQ(saved.ClearBoardOrder->Items.at(0).ItemId, "bread");
    EXPECT_EQ(saved.ClearBoardOrder->Rewards.at(0).RewardCount, 12);
    // Hazel already belongs to the scripted order, which leaves Otis.
    EXPECT_EQ(saved.ClearBoardOrder->PersonageIcon, "Otis");
}

} // namespace

} // namespace Bramblewick::MergePackage
