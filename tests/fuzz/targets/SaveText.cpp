/*
 * Starts a merge game from the given save text and uses the features of the board, the stores and
 * the orders on whatever was loaded. At the end the game's own save must load again. The orders,
 * the coins and the save text are set before the start, because the game is built from them.
 */
#include "fuzz/FuzzTargets.h"
#include "fuzz/Standalone.h"
#include "support/merge/model/BoardTest.h"

namespace Bramblewick::Fuzz {
namespace {

using namespace MergePackage;

class SavedGame : public Standalone<BoardTest> {
public:
    explicit SavedGame(std::string_view text) {
        AddOrder(1, "first", {"dough"});
        AddOrder(1, "second", {"bread", "twig"}).Items[0].WorldObjectID = 1;
        AddOrder(2, "third", {"log"});
        Gems = NewPlayer.CurrentCoins = 1000;
        // The text goes where the game keeps its save, so it takes the normal way of loading.
        Preferences::SetString(MergePlayerState::PreferenceKey, std::string(text));
        Start({"mill . wheat"});
    }

    void UseEverything() {
        CompleteOrders();
        UseStores();
        Vec2i previous{};
        for (const CellPtr& cell : Merge->MergeModel().GetBoard()) {
            Use(cell->X(), cell->Y());
            Merge->SpeedUpProducer(cell->X(), cell->Y());
            // Drags the item of the cell visited before onto this one and remembers this one for
            // the next round. For cells A, B and C the drags are (0, 0) to A, A to B and B to C.
            Drag(std::exchange(previous, {cell->X(), cell->Y()}), {cell->X(), cell->Y()});
            Merge->SellItem(cell->X(), cell->Y());
            Merge->UndoSell();
        }
        Merge->PutToInventory(previous);
        // The board and the inventory have changed since the first attempt, so other orders may
        // now be complete.
        CompleteOrders();
        EXPECT_TRUE(MergePlayerState::FromText(Merge->GetSaveData().ToText()));
    }

private:
    void CompleteOrders() {
        // Both lists are copied before the first order is completed, so the loops do not walk a
        // list that the game is changing.
        for (const OrderList& orders : {Merge->GetOrdersList(), Merge->GetWorldOrders()}) {
            for (const std::string& key : KeysOf(orders)) {
                Merge->CompleteOrder(key);
                Wait(6);
            }
        }
    }

    void UseStores() {
        Merge->BuyInventorySlot();
        Merge->ClaimNonInventoryItem();
        for (const auto& item : Merge->GetInventory().Items) {
            // Slots of the inventory can be empty.
            if (item) {
                Merge->PlaceFromInventory(item->ID);
            }
        }
    }
};

} // namespace

void SaveText(std::string_view input) {
    SavedGame(input).UseEverything();
}

} // namespace Bramblewick::Fuzz
