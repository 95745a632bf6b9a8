/*
 * Plays producers on small boards drawn as text, or drains items created off the board, and checks
 * what comes out, where it lands and what it costs. Each test sets Config or NewPlayer before
 * Start builds the game from them, acts, and then compares the journal from Heard, where the order
 * of entries counts too. Recharging follows the test clock.
 */
#include "support/merge/model/BoardTest.h"

namespace Bramblewick::MergePackage {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProductionTest : public BoardTest {
protected:
    ItemPtr Make(const std::string& key) { return Merge->ItemsController()->CreateItem(key, nullptr, false); }

    // Counts keys until the producer refuses one. Nothing else ends the loop, so the producer's
    // stock must be finite.
    static int Drain(Item& producer) {
        int keys = 0;
        while (producer.GetNextItem()) {
            ++keys;
        }
        return keys;
    }
};

TEST_F(ProductionTest, LastEnergyProducesAndThenOnlyOutOfEnergyIsRaised) {
    NewPlayer.CurrentEnergy = 1;
    Start({"mill . ."});
    Use(0, 0);
    EXPECT_THAT(Heard(), ElementsAre("produced", "ProducedTo 1,0", "$itemProduced", "sound ProduceItem", "orders()",
                                     "out of energy"));
    Use(0, 0);
    EXPECT_THAT(Heard(), ElementsAre("out of energy"));
    EXPECT_THAT(Board(), ElementsAre("mill wheat ."));
    EXPECT_EQ(Energy(), 0);
}

// Ring one fills rows 0 and 2 column by column, then the sides 0,1 and 2,1. Ring two adds just
// 1,3, because its other cells are locked or off the board. Row 4 is three steps away, as far as
// the board is wide, so it stays empty and the tenth tap fails.
TEST_F(ProductionTest, ItemsFillTheRingsRowsFirstAndOnlyAsFarAsTheBoardIsWide) {
    Config("mill").Production.RechargeCount = 20;
    Start({". . .", ". mill .", ". . .", "m:. . m:.", ". . ."});
    Journal cells;
    for (int tap = 0; tap < 10; ++tap) {
        Use(1, 1);
        const Journal heard = Heard();
        // A success logs its target cell second, after "produced"; a failure logs a single entry.
        cells.push_back(heard.at(heard.size() > 1 ? 1 : 0));
    }
    EXPECT_THAT(cells, ElementsAre("ProducedTo 0,0", "ProducedTo 0,2", "ProducedTo 1,0", "ProducedTo 1,2",
                                   "ProducedTo 2,0", "ProducedTo 2,2", "ProducedTo 0,1", "ProducedTo 2,1",
                                   "ProducedTo 1,3", "ProduceFailed 1,1"));
    // Nine products cost nine energy and nine of the 20 keys; the failed tap takes neither.
    EXPECT_EQ(Energy(), 91);
    EXPECT_EQ(At(1, 1)->Item()->GetSaveData()->itemsList.size(), 11U);
}

TEST_F(ProductionTest, UsedUpProducerLeavesTheBoardAndItsOrders) {
    AddOrder(1, "a", {"sack"});
    Start({"sack . ."});
    Use(0, 0);
    Use(0, 0);
    // The journal holds just the second use. It yields the last product, after which the order
    // loses its highlighted cell and the sack is removed.
    EXPECT_THAT(Heard(), ElementsAre("produced", "ProducedTo 2,0", "$itemProduced", "sound ProduceItem",
                                     "OrderCellUnhighlight 0,0", "orders(a)", "Unselected 0,0", "ProducerRemoved 0,0"));
    EXPECT_FALSE(Merge->GetOrdersList().front()->CanBeCompleted());
}

TEST_F(ProductionTest, LimitedProducerGivesSevenKeysOverTwoRecharges) {
    Config("mill").Production.RechargesCount = 2;
    Start({"."});
    const ItemPtr mill = Make("mill");
    EXPECT_EQ(Drain(*mill), 3);
    EXPECT_EQ(mill->State(), ItemState::Recharging);
    Clock::Advance(TimeSpan::FromSeconds(60));
    EXPECT_EQ(Drain(*mill), 0);
    // At exactly 60 seconds the recharge still counts as running; one tick more ends it.
    Clock::Advance(TimeSpan(1));
    EXPECT_EQ(Drain(*mill), 4);
    EXPECT_EQ(mill->State(), ItemState::ReadyToDelete);
}

TEST_F(ProductionTest, KeysAreDrawnByWeight) {
    Config("mill").Production.ItemsProbabilities = {{"wheat", 1}, {"twig", 3}};
    Config("mill").Production.RechargeCount = 2000;
    Start({"."});
    const ItemPtr mill = Make("mill");
    mill->GetNextItem();
    // Weight 1 out of 1 + 3 is a quarter of 2000, so about 500. The standard deviation is near 19,
    // which makes 60 a tolerance of about three deviations.
    EXPECT_NEAR(std::ranges::count(mill->GetSaveData()->itemsList, "wheat"), 500, 60);
    EXPECT_TRUE(mill->IsPartOfItemFamily("plank"));
    EXPECT_FALSE(mill->IsPartOfItemFamily("coin"));
    EXPECT_FALSE(mill->IsPartOfItemFamily("ghost"));
}

TEST_F(ProductionTest, ProducerWithNothingToDrawFailsAndCostsNothing) {
    Config("mill").Production.ItemsProbabilities = {{"wheat", 0}};
    Config("sack").Production.RechargeCount = 0;
    Start({"mill sack ."});
    for (const int x : {0, 1}) {
        Use(x, 0);
        EXPECT_THAT(Heard(), ElementsAre(fmt::format("ProduceFailed {0},0", x)));
    }
    EXPECT_EQ(Energy(), 100);
}

TEST_F(ProductionTest, SpeedUpChargesForStartedUnitsOfARunningRechargeOnly) {
    Config("mill").Production.RechargeTime = 95;
    NewPlayer.CurrentCoins = 9;
    Start({"mill ."});
    Item& mill = *At(0, 0)->Item();
    EXPECT_EQ(mill.GetCurrencyAmountToRemoveCooldown(), 0);
    Merge->SpeedUpProducer(0, 0);
    Drain(mill);
    Merge->SpeedUpProducer(0, 0);
    EXPECT_THAT(Heard(), IsEmpty());

    Merge->AddCurrency("Coins", 1);
    Merge->SpeedUpProducer(0, 0);
    EXPECT_THAT(Heard(), ElementsAre("ProducerSpeedUp 0,0", "$SpeedUpProducer"));
    EXPECT_EQ(Coins(), 0);
    // The 10 coins take 100 seconds off the 95 that were left, so the recharge ended 5 seconds ago
    // and the next key is available at once.
    EXPECT_EQ(mill.RechargeTime(), Clock::UtcNow().AddSeconds(-5));
    EXPECT_EQ(mill.GetNextItem(), "wheat");
}

TEST_F(ProductionTest, WorldProducersAndCreatedItemsStartFromTheMiddle) {
    NewPlayer.CurrentEnergy = 3;
    Start({"mill . ."});
    IWorldProducer* tree = World->GetWorldItem(FakeWorld::ProducerId);
    Merge->ProducerTouched(nullptr, Make("sack"), tree);
    EXPECT_THAT(Heard(), ElementsAre("produced", "ProducedTo 1,0", "$itemProduced", "sound ProduceItem", "orders()"));
    EXPECT_TRUE(Merge->CreateItem(nullptr, Make("pie")));
    EXPECT_THAT(Heard(), ElementsAre("ProducedTo 2,0", "$itemProduced", "sound ProduceItem", "orders()"));
    EXPECT_EQ(Merge->LastWorldProducerInteracted(), tree);

    EXPECT_FALSE(Merge->CreateItem(nullptr, Make("pie")));
    // With energy left, the full board is reported at the middle cell, 1,0. After this loss the
    // missing energy is reported instead.
    Merge->AddCurrency("Energy", -1);
    EXPECT_FALSE(Merge->CreateItem(nullptr, Make("pie")));
    EXPECT_THAT(Heard(), ElementsAre("ProduceFailed 1,0", "out of energy"));
    Use(0, 0);
    EXPECT_EQ(Merge->LastWorldProducerInteracted(), nullptr);
}

} // namespace

} // namespace Bramblewick::MergePackage
