#pragma once

#include "backend/core/persisted/PersistedData.h"
#include "backend/core/records/Possessions.h"

namespace Bramblewick::FernholdApi {

struct InventoryItemData {
    OptionalText Name;
    int Quantity = 0;

    static void Describe(Fields<InventoryItemData>& fields);
};

/// What the user owns on the server, with one entry per name.
class InventoryData {
public:
    static void Describe(Fields<InventoryData>& fields);

    /// The item's own count is ignored.
    void AddItem(const TessaroConnector::Item& item, int quantity);
    void SetItems(const std::vector<TessaroConnector::Item>& items);
    void ClearItems() { _items.clear(); }
    const std::vector<InventoryItemData>& Items() const { return _items; }

private:
    std::vector<InventoryItemData> _items;
};

class InventoryPersistedData : public FernholdPersistedData<InventoryData> {
public:
    using FernholdPersistedData::Set;

    void Set(const std::vector<TessaroConnector::Item>& items);
    void Add(const TessaroConnector::Item& item, int quantity);
    void AddOne(const TessaroConnector::Item& item) { Add(item, 1); }
    std::vector<InventoryItemData> GetItems() { return GetOrCreateNew()->Items(); }
};

} // namespace Bramblewick::FernholdApi
