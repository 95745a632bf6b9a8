/*
 * Keeps waiting rewards as records in a list whose front is the next to be claimed. Rewards enter
 * by key at the back, and claiming turns the front record into an item again.
 */
#include "merge/model/inventory/NonInventoryController.h"

#include "engine/core/Log.h"

namespace Bramblewick::MergePackage {

NonInventoryController::NonInventoryController(std::shared_ptr<ItemsController> mergeItemsController,
                                               const std::optional<NonInventoryData>& data)
    : itemsController(std::move(mergeItemsController)) {
    if (!data) {
        return;
    }
    // Unlike the inventory, which keeps a gap, the queue closes up when a saved item is dropped.
    for (const InventoryItem& saved : data->NonInventoryItems) {
        if (auto item = saved.Restored(*itemsController)) {
            nonInventoryItems.push_back(std::move(*item));
        }
    }
}

bool NonInventoryController::PutItemToNonInventory(const std::string& itemID) {
    // The item is created only to check the key and to fill the record, which keeps its production
    // state.
    const ItemPtr item = itemsController->CreateItem(itemID, nullptr, false);
    if (!item) {
        Log::Error("Cannot queue the reward \"{0}\": no chain holds such an item", itemID);
        return false;
    }
    nonInventoryItems.push_back(InventoryItem::From(*item));
    return true;
}

std::optional<InventoryItem> NonInventoryController::GetNextItem() const {
    return NextItemExists() ? std::optional(nonInventoryItems.front()) : std::nullopt;
}

ItemPtr NonInventoryController::GetAndRemoveFirst() {
    if (!NextItemExists()) {
        return nullptr;
    }
    // The head is moved out before the erase destroys its entry.
    const InventoryItem head = std::move(nonInventoryItems.front());
    nonInventoryItems.erase(nonInventoryItems.begin());
    return itemsController->CreateItem(head.ItemKey, head.ProductionData, false);
}

} // namespace Bramblewick::MergePackage
