/*
 * Converts live items into stored records, checks saved records before use, and names the fields
 * of the inventory data. Stored records refer to their item by key and carry its production state
 * along by shared pointer.
 */
#include "merge/model/inventory/InventoryData.h"

#include "engine/core/Guid.h"
#include "merge/model/items/ItemsController.h"

namespace Bramblewick::MergePackage {

// The production record is shared, so a change made through the item also shows in this record.
// The id is new at every call, even for the same item.
InventoryItem InventoryItem::From(const Item& item) {
    return {.ID = Guid::New().ToString(),
            .ItemKey = item.Config().Key,
            .ChainKey = item.Config().ChainKey,
            .ItemIcon = item.Config().IconName,
            .ProductionData = item.GetSaveData()};
}

// Works on a copy and leaves the saved record's own fields untouched. The chain key and icon name
// stay as saved.
std::optional<InventoryItem> InventoryItem::Restored(const ItemsController& itemsController) const {
    if (!itemsController.GetItem(ItemKey)) {
        return std::nullopt;
    }
    InventoryItem restored = *this;
    // An id is needed because the inventory finds its items by it.
    if (restored.ID.empty()) {
        restored.ID = Guid::New().ToString();
    }
    return restored;
}

void InventoryItem::Describe(Fields<InventoryItem>& fields) {
    fields.Add("ID", &InventoryItem::ID)
        .Add("ItemKey", &InventoryItem::ItemKey)
        .Add("ChainKey", &InventoryItem::ChainKey)
        .Add("ItemIcon", &InventoryItem::ItemIcon)
        .Add("ProductionData", &InventoryItem::ProductionData);
}

void InventoryConfig::Describe(Fields<InventoryConfig>& fields) {
    fields.Add("InitialSlotsCount", &InventoryConfig::InitialSlotsCount)
        .Add("MaxSlotsCount", &InventoryConfig::MaxSlotsCount)
        .Add("SlotsPrices", &InventoryConfig::SlotsPrices);
}

void InventoryData::Describe(Fields<InventoryData>& fields) {
    fields.Add("Items", &InventoryData::Items)
        .Add("SlotsCount", &InventoryData::SlotsCount)
        .Add("MaxSlotsCount", &InventoryData::MaxSlotsCount)
        .Add("Prices", &InventoryData::Prices);
}

void NonInventoryData::Describe(Fields<NonInventoryData>& fields) {
    fields.Add("NonInventoryItems", &NonInventoryData::NonInventoryItems);
}

} // namespace Bramblewick::MergePackage
