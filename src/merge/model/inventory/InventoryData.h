#pragma once

#include "merge/model/items/Item.h"

#include <optional>
#include <string>
#include <vector>

namespace Bramblewick::MergePackage {

class ItemsController;

/// An item kept off the board, in an inventory slot or in the reward queue.
struct InventoryItem {
    /// A GUID.
    std::string ID;
    std::string ItemKey;
    std::string ChainKey;
    std::string ItemIcon;
    std::shared_ptr<MergePackage::ProductionData> ProductionData;

    /// A record with a new id, which shares the item's production record.
    static InventoryItem From(const Item& item);
    /// This saved record made fit for use: none when no chain holds its key, and with a new id when it has none.
    [[nodiscard]] std::optional<InventoryItem> Restored(const ItemsController& itemsController) const;

    static void Describe(Fields<InventoryItem>& fields);
};

struct InventoryConfig {
    int InitialSlotsCount = 0;
    int MaxSlotsCount = 0;
    /// Gems, by the position of the slot. The last price also serves for every later slot.
    std::vector<int> SlotsPrices;

    static void Describe(Fields<InventoryConfig>& fields);
};

namespace Inventory::Data {

struct InventoryData {
    /// By slot. An emptied slot keeps its place as an absent entry; owned slots past the end are empty too.
    std::vector<std::optional<InventoryItem>> Items;
    /// Slots owned.
    int SlotsCount = 0;
    int MaxSlotsCount = 0;
    std::vector<int> Prices;

    static void Describe(Fields<InventoryData>& fields);
};

} // namespace Inventory::Data

using Inventory::Data::InventoryData;

/// The saved reward queue.
struct NonInventoryData {
    /// Head first.
    std::vector<InventoryItem> NonInventoryItems;

    static void Describe(Fields<NonInventoryData>& fields);
};

} // namespace Bramblewick::MergePackage
