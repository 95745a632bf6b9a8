#pragma once

#include "merge/model/currency/CurrencyModel.h"
#include "merge/model/inventory/InventoryData.h"
#include "merge/model/items/ItemsController.h"

namespace Bramblewick::MergePackage::Inventory {

/// The slots in which the player keeps items off the board. Items never shift from one slot to another.
class InventoryController {
public:
    /// Maximum and prices always come from the configuration. Saved items that no chain holds leave their slots empty.
    InventoryController(const InventoryConfig& config, const std::optional<InventoryData>& data,
                        std::shared_ptr<ItemsController> itemsCtrl, std::shared_ptr<CurrencyModel> currency);

    [[nodiscard]] bool HaveFreeSlots() const;
    /// Fills the first empty slot. The caller checks `HaveFreeSlots` first.
    void PutItemToInventory(const Item& item);
    /// Empties the slot and gives its item, with the production state it had. Null for an unknown id.
    ItemPtr GetItemAndRemove(const std::string& inventoryId);
    /// Pays for one more slot in Gems. False, with nothing changed, at the maximum or when the Gems do not suffice.
    bool BuyNewSlot();

    [[nodiscard]] InventoryData GetInventoryData() const;

private:
    using Slot = std::optional<InventoryItem>;

    Slot RemoveItemFromInventory(const std::string& id);
    bool AddNextSlot();

    std::shared_ptr<ItemsController> itemsController;
    std::vector<Slot> items;
    int slotsCount;
    int maxSlots;
    std::shared_ptr<CurrencyModel> currencyModel;
    std::vector<int> prices;
};

} // namespace Bramblewick::MergePackage::Inventory
