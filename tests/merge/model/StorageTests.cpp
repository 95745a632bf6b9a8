/*
 * Moves items off the board and back: sale and undo, inventory slots, and the queue of rewards
 * waiting outside the inventory. Each test compares the journal with the board and the slots
 * afterwards. Several restart the game midway, because slot positions, running recharges and
 * queued rewards have to survive saving.
 */
#include "support/merge/model/BoardTest.h"

namespace Bramblewick::MergePackage {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StorageTest : public BoardTest {
protected:
    std::vector<std::string> SlotKeys() const {
        std::vector<std::string> keys;
        for (const auto& slot : Merge->GetInventory().Items) {
            // An empty slot shows as a dot, so a gap stays visible instead of moving later items
            // forward.
            keys.push_back(slot ? slot->ItemKey : ".");
        }
        return keys;
    }

    // Throws on a slot that is out of range or empty, which ends the test instead of passing on a
    // bad ID.
    std::string IdInSlot(int slot) const { return Merge->GetInventory().Items.at(slot).value().ID; }
};

TEST_F(StorageTest, SaleCanBeUndoneWheneverItsCellIsEmpty) {
    Start({"pie mill m:pie twig"});
    Merge->UndoSell();
    Merge->SellItem(1, 0);
    Merge->SellItem(2, 0);
    EXPECT_THAT(Heard(), IsEmpty());

    Merge->SellItem(0, 0);
    EXPECT_THAT(Heard(), ElementsAre("Sold 0,0", "$itemSold", "orders()"));
    EXPECT_EQ(Coins(), 3);
    // The twig now stands in the sold pie's cell, so the first undo does nothing. It does not use
    // up the sale either: once the cell is free again, the second undo works.
    Drag({3, 0}, {0, 0});
    Merge->UndoSell();
    Drag({0, 0}, {3, 0});
    Merge->AddCurrency("Coins", -2);
    Heard();

    // The undo takes back the full 3 coins although just 1 is left, so the balance falls to -2.
    Merge->UndoSell();
    EXPECT_THAT(Heard(), ElementsAre("Undo 0,0", "$itemSoldUndo", "orders()", "Unselected 0,0"));
    EXPECT_THAT(Board(), ElementsAre("pie mill m:pie twig"));
    EXPECT_EQ(Coins(), -2);
}

TEST_F(StorageTest, SlotsKeepTheirPlacesAndRefuseWhatDoesNotFit) {
    Start({"wheat dough bread pie m:twig"});
    // The locked twig and the column outside the board are refused first. Three items then fill
    // the three slots, and the pie finds no room.
    for (const int x : {4, 5, 0, 1, 2, 3}) {
        Merge->PutToInventory({x, 0});
    }
    EXPECT_THAT(Heard(), ElementsAre("PutToInventoryFailed 4,0", "PutToInventoryFailed null",
                                     "PutToInventorySuccess 0,0", "orders()", "PutToInventorySuccess 1,0", "orders()",
                                     "PutToInventorySuccess 2,0", "orders()", "PutToInventoryFailed 3,0"));
    Merge->PlaceFromInventory(IdInSlot(1));
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr("PutFromInventorySuccess "), "orders()"));
    Merge->PlaceFromInventory("");
    EXPECT_THAT(Heard(), ElementsAre("PutFromInventoryFailed"));

    Restart();
    EXPECT_THAT(SlotKeys(), ElementsAre("wheat", ".", "bread"));
    // The pie takes the gap in slot 1, not a place at the end.
    Merge->PutToInventory({3, 0});
    EXPECT_THAT(SlotKeys(), ElementsAre("wheat", "pie", "bread"));
}

TEST_F(StorageTest, SlotsCostGemsByPositionUpToTheMaximum) {
    Slots.MaxSlotsCount = 6;
    Gems = 209;
    Start({"."});
    for (int attempt = 0; attempt < 3; ++attempt) {
        Merge->BuyInventorySlot();
    }
    // The fourth slot costs 50 and the fifth 80, which leaves 79 of the 209 gems. The price list
    // ends there, so the sixth costs the last price, 80, and is refused by one gem. With 101 more
    // it is bought, leaving 100.
    EXPECT_THAT(Heard(), ElementsAre("$buyInventorySlot", "slot bought", "$buyInventorySlot", "slot bought"));
    Merge->AddCurrency("Gems", 101);
    Merge->BuyInventorySlot();
    Merge->BuyInventorySlot();
    EXPECT_EQ(Merge->GetInventory().SlotsCount, 6);
    EXPECT_EQ(Merge->GetCurrencyAmount("Gems"), 100);

    Slots.SlotsPrices.clear();
    Restart();
    Merge->BuyInventorySlot();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(StorageTest, RewardsAreClaimedInOrderAndWaitWhileTheBoardIsFull) {
    Start({"."});
    Merge->ClaimNonInventoryItem();
    for (const char* key : {"plank", "Coins", "mill"}) {
        Merge->PutToNonInventory(key);
    }
    ExpectError("Coins");
    // A reward unlocks its level when it is queued, before it is claimed.
    EXPECT_THAT(Merge->GetMergeChain("Wood")->UnlockedLevels, ElementsAre(2));
    Merge->ClaimNonInventoryItem();
    // The plank fills the only cell, so this claim fails and the mill stays next in the queue.
    Merge->ClaimNonInventoryItem();
    EXPECT_THAT(Heard(), ElementsAre("PutFromNonInventoryFailed null", "PutToNonInventorySuccess (no list)",
                                     "PutToNonInventorySuccess (no list)", "PutFromNonInventorySuccess 0,0", "orders()",
                                     "PutFromNonInventoryFailed null"));
    EXPECT_THAT(Board(), ElementsAre("plank"));
    EXPECT_EQ(Merge->GetNextNonInventoryItem()->ItemIcon, "mill-icon");

    Merge->PutToInventory({0, 0});
    Merge->ClaimNonInventoryItem();
    Merge->PlaceFromInventory(IdInSlot(0));
    EXPECT_EQ(Heard().back(), "PutFromInventoryFailed");
    EXPECT_THAT(SlotKeys(), ElementsAre("plank"));
    EXPECT_EQ(Merge->GetNonInventoryItemsAmount(), 0);
}

TEST_F(StorageTest, StoredProducerGoesOnRechargingAcrossARestart) {
    Start({"mill . .", ". . ."});
    for (int tap = 0; tap < 3; ++tap) {
        Use(0, 0);
    }
    Merge->PutToInventory({0, 0});
    Restart();
    Merge->PlaceFromInventory(IdInSlot(0));
    // The mill returns to whichever cell the game picks, so it has to be searched for. The result
    // is used unchecked and relies on the placement having worked.
    const CellPtr mill = *std::ranges::find_if(Merge->MergeModel().GetBoard(), [](const CellPtr& cell) {
        return cell->Item() && cell->Item()->Config().IsProducer;
    });
    Use(mill->X(), mill->Y());
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr("ProduceFailed")));
    Clock::Advance(TimeSpan::FromSeconds(61));
    Use(mill->X(), mill->Y());
    EXPECT_EQ(Heard().front(), "produced");
}

TEST_F(StorageTest, SavedItemsOfAChainThatIsGoneAreDropped) {
    Start({"twig pie log"});
    Merge->PutToInventory({0, 0});
    Merge->PutToInventory({1, 0});
    Merge->PutToNonInventory("plank");
    Merge->PutToNonInventory("coin");
    std::erase_if(Chains, [](const MergeChain& chain) { return chain.Key == "Wood"; });
    Restart();
    EXPECT_THAT(Board(), ElementsAre(". . ."));
    // The slot of the dropped twig stays as a gap, while the reward queue closes up and moves on
    // to the coin.
    EXPECT_THAT(SlotKeys(), ElementsAre(".", "pie"));
    EXPECT_EQ(Merge->GetNextNonInventoryItem()->ItemKey, "coin");
}

} // namespace

} // namespace Bramblewick::MergePackage
