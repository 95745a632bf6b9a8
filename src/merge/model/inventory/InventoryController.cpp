/*
 * Stores items as records in a list of slots and turns them back into items on removal. Empty
 * entries inside the list mark emptied slots, and owned slots that were never filled may lie past
 * its end. The slot count grows separately, through purchases in Gems.
 */
#include "merge/model/inventory/InventoryController.h"

#include "engine/core/Lists.h"

namespace Bramblewick::MergePackage::Inventory {

InventoryController::InventoryController(const InventoryConfig& config, const std::optional<InventoryData>& data,
                                         std::shared_ptr<ItemsController> itemsCtrl,
                                         std::shared_ptr<CurrencyModel> currency)
    : itemsController(std::move(itemsCtrl)),
      slotsCount(data ? data->SlotsCount : config.InitialSlotsCount),
      maxSlots(config.MaxSlotsCount),
      currencyModel(std::move(currency)),
      prices(config.SlotsPrices) {
    // Uses the member itemsController, since the parameter itemsCtrl has already been moved from.
    if (data) {
        for (const Slot& saved : data->Items) {
            items.push_back(saved ? saved->Restored(*itemsController) : std::nullopt);
        }
    }
}

// With 5 owned slots, a list of 3 filled entries has room, and so does a list of 5 with one gap.
bool InventoryController::HaveFreeSlots() const {
    return Lists::Contains(items, std::nullopt) || std::ssize(items) < slotsCount;
}

void InventoryController::PutItemToInventory(const Item& item) {
    // Gaps are reused before the list grows. No limit is checked here.
    const auto gap = std::find(items.begin(), items.end(), std::nullopt);
    Slot& slot = gap == items.end() ? items.emplace_back() : *gap;
    slot = InventoryItem::From(item);
}

ItemPtr InventoryController::GetItemAndRemove(const std::string& inventoryId) {
    const Slot stored = RemoveItemFromInventory(inventoryId);
    return stored ? itemsController->CreateItem(stored->ItemKey, stored->ProductionData, false) : nullptr;
}

bool InventoryController::BuyNewSlot() {
    // The maximum is checked before paying, so AddNextSlot cannot refuse once the Gems are gone.
    if (slotsCount >= maxSlots || prices.empty()) {
        return false;
    }
    // The new slot's position equals the current count. With 6 slots owned and 4 prices, index 6
    // is clamped to 3, the last price.
    const int price = prices[std::clamp(slotsCount, 0, static_cast<int>(prices.size()) - 1)];
    if (currencyModel->Gems() < price) {
        return false;
    }
    currencyModel->UpdateGems(-price);
    return AddNextSlot();
}

InventoryData InventoryController::GetInventoryData() const {
    return {.Items = items, .SlotsCount = slotsCount, .MaxSlotsCount = maxSlots, .Prices = prices};
}

InventoryController::Slot InventoryController::RemoveItemFromInventory(const std::string& id) {
    const auto found = std::ranges::find_if(items, [&](const Slot& slot) { return slot && slot->ID == id; });
    // Leaves an empty entry instead of erasing, so later items keep their slots.
    return found == items.end() ? std::nullopt : std::exchange(*found, std::nullopt);
}

bool InventoryController::AddNextSlot() {
    if (slotsCount >= maxSlots) {
        return false;
    }
    ++slotsCount;
    return true;
}

} // namespace Bramblewick::MergePackage::Inventory
