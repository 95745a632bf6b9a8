#pragma once

#include "engine/core/Ref.h"
#include "merge/model/config/ISpriteProvider.h"
#include "merge/model/inventory/InventoryData.h"

#include <span>

namespace Bramblewick {
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

class InventoryCell;

namespace Visual::Inventory {

/// Keeps the slot views of the inventory popup. The first slot that the player does not own is the one on offer.
class InventoryController {
public:
    void CreateInventory(int maxSlots, const Ref<InventoryCell>& cellTemplate, const Ref<SceneObject>& holder);
    void UpdateCells(const InventoryData& inventory, const ISpriteProvider& spriteManager);
    /// Shows a slot as empty. If it was on offer, the offer moves on to the next.
    void UpdateCell(std::span<const int> prices, int index);
    [[nodiscard]] const std::vector<Ref<InventoryCell>>& GetInventoryCells() const { return inventoryCells; }
    /// Destroys the slot views.
    void ResetState();

private:
    static constexpr int NoSlot = -1;

    std::vector<Ref<InventoryCell>> inventoryCells;
    int purchaseSlot = NoSlot;
};

} // namespace Visual::Inventory

} // namespace Bramblewick::MergePackage
