/*
 * Builds the slot views from a template and picks one of four looks for each: item, empty, for
 * sale or locked. UpdateCells redraws them all from the model and remembers which slot is on
 * offer. UpdateCell then changes a single slot and moves the offer on, so it relies on the offer
 * that the last UpdateCells left behind.
 */
#include "merge/view/inventory/InventoryController.h"

#include "engine/scene/SceneObject.h"
#include "merge/view/inventory/InventoryCell.h"

namespace Bramblewick::MergePackage {

namespace Visual::Inventory {
namespace {

/// The last price also serves for every later slot.
int PriceOf(std::span<const int> prices, size_t slot) {
    // With prices 10 and 20, slot 0 costs 10, and slots 1 and 5 both cost 20.
    return prices.empty() ? 0 : prices[std::min(slot, prices.size() - 1)];
}

} // namespace

void InventoryController::CreateInventory(int maxSlots, const Ref<InventoryCell>& cellTemplate,
                                          const Ref<SceneObject>& holder) {
    for (int index = 0; index < maxSlots; ++index) {
        inventoryCells.emplace_back(Instantiate(cellTemplate, holder))->Initialise(index);
    }
}

void InventoryController::UpdateCells(const InventoryData& inventory, const ISpriteProvider& spriteManager) {
    purchaseSlot = NoSlot;
    for (int index = 0; index < std::ssize(inventoryCells); ++index) {
        InventoryCell& slot = *inventoryCells[index];
        const auto item = index < std::ssize(inventory.Items) ? inventory.Items[index] : std::nullopt;
        const bool locked = index >= inventory.SlotsCount;
        // With SlotsCount 3 and 6 views, slot 3 becomes the offer; slots 4 and 5 fail this test
        // because purchaseSlot is set by then.
        const bool firstLocked = locked && purchaseSlot == NoSlot;
        if (firstLocked) {
            purchaseSlot = index;
        }
        if (item && !item->ItemIcon.empty()) {
            slot.ShowItem(*item, spriteManager);
        } else if (!locked) {
            slot.ShowEmpty();
        } else if (firstLocked) {
            slot.ShowPurchase(PriceOf(inventory.Prices, index));
        } else {
            slot.ShowLocked();
        }
    }
}

void InventoryController::UpdateCell(std::span<const int> prices, int index) {
    if (index >= std::ssize(inventoryCells)) {
        return;
    }
    inventoryCells[index]->ShowEmpty();
    if (index != purchaseSlot) {
        return;
    }
    // With 6 views, buying slot 3 puts slot 4 on offer, and buying slot 5 leaves nothing to sell.
    if (++purchaseSlot < std::ssize(inventoryCells)) {
        inventoryCells[purchaseSlot]->ShowPurchase(PriceOf(prices, purchaseSlot));
    } else {
        purchaseSlot = NoSlot;
    }
}

void InventoryController::ResetState() {
    for (const auto& slot : std::exchange(inventoryCells, {})) {
        slot->Hide();
        Destroy(Ref(&slot->Object()));
    }
}

} // namespace Visual::Inventory

} // namespace Bramblewick::MergePackage
