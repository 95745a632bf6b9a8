#pragma once

#include "merge/model/inventory/InventoryData.h"
#include "merge/model/items/ItemsController.h"

namespace Bramblewick::MergePackage {

/// The reward queue: items that wait, first in first out, until the player claims them onto the board.
class NonInventoryController {
public:
    /// Saved items that no chain holds are dropped.
    NonInventoryController(std::shared_ptr<ItemsController> mergeItemsController,
                           const std::optional<NonInventoryData>& data);

    /// Appends a new item, whose level counts as unlocked at once. An unknown key is logged and gives false.
    bool PutItemToNonInventory(const std::string& itemID);
    [[nodiscard]] std::optional<InventoryItem> GetNextItem() const;
    [[nodiscard]] int GetItemsAmount() const { return static_cast<int>(nonInventoryItems.size()); }
    /// Null when the queue is empty.
    ItemPtr GetAndRemoveFirst();

    [[nodiscard]] NonInventoryData GetNonInventoryData() const { return {nonInventoryItems}; }

private:
    [[nodiscard]] bool NextItemExists() const { return !nonInventoryItems.empty(); }

    std::vector<InventoryItem> nonInventoryItems;
    std::shared_ptr<ItemsController> itemsController;
};

} // namespace Bramblewick::MergePackage
