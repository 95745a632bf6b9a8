#include "backend/core/user/InventoryData.h"

#include "engine/core/Numbers.h"

namespace Bramblewick::FernholdApi {

void InventoryItemData::Describe(Fields<InventoryItemData>& fields) {
    fields.Add("_name", &InventoryItemData::Name).Add("_quantity", &InventoryItemData::Quantity);
}

void InventoryData::Describe(Fields<InventoryData>& fields) {
    fields.Add("_items", &InventoryData::_items);
}

void InventoryData::AddItem(const TessaroConnector::Item& item, int quantity) {
    const auto entry = std::ranges::find(_items, item.name, &InventoryItemData::Name);
    if (entry == _items.end()) {
        _items.push_back({item.name, quantity});
    } else {
        entry->Quantity = WrappingAdd(entry->Quantity, quantity);
    }
}

void InventoryData::SetItems(const std::vector<TessaroConnector::Item>& items) {
    ClearItems();
    for (const TessaroConnector::Item& item : items) {
        AddItem(item, item.count);
    }
}

void InventoryPersistedData::Set(const std::vector<TessaroConnector::Item>& items) {
    UpdateData([&](InventoryData& inventory) { inventory.SetItems(items); });
}

void InventoryPersistedData::Add(const TessaroConnector::Item& item, int quantity) {
    UpdateData([&](InventoryData& inventory) { inventory.AddItem(item, quantity); });
}

} // namespace Bramblewick::FernholdApi
