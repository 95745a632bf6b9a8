/*
 * Moves items between the board and the places outside it: sale with undo, the inventory, and the
 * non-inventory items waiting for a free cell. The methods that change a cell first check that
 * they can, then change it, emit the result, and pass the cell to UpdateOrders as removed or
 * added. SellItem and UndoSell are linked by soldCell, which holds a single sale, so a newer one
 * replaces it.
 */
#include "merge/model/MergeController.h"
#include "merge/model/analytics/AnalyticsController.h"

namespace Bramblewick::MergePackage {

void MergeController::SellItem(int x, int y) {
    const CellPtr cell = model.GetCell(x, y);
    if (!cell || !cell->HasPlayableItem() || !cell->Item()->Config().CanBeDeleted) {
        return;
    }
    // Recorded before the sale, while the cell still holds the item.
    soldCell = SoldCellData{x, y, cell->Item()};
    model.SellItem(cell);
    Emit(ActionType::Sold, {cell});
    AnnounceCurrencies("itemSold");
    UpdateOrders({cell}, {});
    AnalyticsController::Notify(&AnalyticsController::OnItemSold);
}

void MergeController::UndoSell() {
    const CellPtr cell = soldCell ? model.GetCell(soldCell->X, soldCell->Y) : nullptr;
    // Nothing is undone if there was no sale or if another item now occupies the cell, which would
    // otherwise be overwritten.
    if (!cell || cell->Item()) {
        return;
    }
    cell->PlaceItem(soldCell->Item);
    // Takes back what the sale paid: a price of 10 becomes a change of -10.
    currencyModel->UpdateCoins(-soldCell->Item->Config().SellPrice);
    Emit(ActionType::Undo, {cell});
    AnnounceCurrencies("itemSoldUndo");
    UpdateOrders({}, {cell});
    selectedCell = nullptr;
    Emit(ActionType::Unselected, {cell});
}

void MergeController::PutToInventory(Vec2i from) {
    const CellPtr cell = model.GetCell(from);
    if (!cell || !cell->HasPlayableItem() || !inventoryController->HaveFreeSlots()) {
        // The cell in this update is null if the position has none.
        Emit(ActionType::PutToInventoryFailed, {cell});
        return;
    }
    // The item is passed by dereferencing the cell's pointer, so this has to come before
    // RemoveItem.
    inventoryController->PutItemToInventory(*cell->Item());
    cell->RemoveItem();
    Emit(ActionType::PutToInventorySuccess, {cell});
    UpdateOrders({cell}, {});
}

void MergeController::PlaceFromInventory(const std::string& inventoryId) {
    const CellPtr cell = model.TryFindFreeCell();
    // A free cell is found first, so on a full board the item stays in the inventory instead of
    // being taken out with nowhere to go.
    const ItemPtr item = cell ? inventoryController->GetItemAndRemove(inventoryId) : nullptr;
    if (!item) {
        Emit(ActionType::PutFromInventoryFailed, {});
        return;
    }
    cell->PlaceItem(item);
    Emit(ActionType::PutFromInventorySuccess, {cell});
    UpdateOrders({}, {cell});
}

InventoryData MergeController::GetInventory() const {
    return inventoryController ? inventoryController->GetInventoryData() : InventoryData();
}

void MergeController::BuyInventorySlot() {
    // A refused purchase announces nothing.
    if (inventoryController && inventoryController->BuyNewSlot()) {
        AnnounceCurrencies("buyInventorySlot");
        OnInventoryCellPurchase.Raise();
    }
}

void MergeController::ClaimNonInventoryItem() {
    const CellPtr cell = model.TryFindFreeCell();
    // As with the inventory, nothing is taken out unless a cell is free. A full board and an empty
    // store both end in the failed action.
    const ItemPtr item = cell ? nonInventoryController->GetAndRemoveFirst() : nullptr;
    if (!item) {
        Emit(ActionType::PutFromNonInventoryFailed, {CellPtr()});
        return;
    }
    cell->PlaceItem(item);
    Emit(ActionType::PutFromNonInventorySuccess, {cell});
    UpdateOrders({}, {cell});
    if (item->Config().IsProducer) {
        AnalyticsController::Notify(&AnalyticsController::OnNewProducerPlaced);
    }
}

std::optional<InventoryItem> MergeController::GetNextNonInventoryItem() const {
    return nonInventoryController ? nonInventoryController->GetNextItem() : std::nullopt;
}

int MergeController::GetNonInventoryItemsAmount() const {
    return nonInventoryController ? nonInventoryController->GetItemsAmount() : 0;
}

void MergeController::PutToNonInventory(const std::string& itemID) {
    if (nonInventoryController && nonInventoryController->PutItemToNonInventory(itemID)) {
        // No board cell is involved, so the action carries no cell list.
        OnBoardUpdated.Raise({{ActionType::PutToNonInventorySuccess, std::nullopt}});
    }
}

} // namespace Bramblewick::MergePackage
