/*
 * Declares a slot view that holds one part for each look and turns the parts' plain button events
 * into events that say which item or slot is meant. The owner gives it an index once, then picks a
 * look whenever the slot changes.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/config/ISpriteProvider.h"
#include "merge/model/inventory/InventoryData.h"

namespace Bramblewick::MergePackage {

class InventoryCellLocked;
class InventoryCellPurchase;
class InventoryCellUnlockedEmpty;
class InventoryCellUnlockedFilled;

/// The view of one inventory slot. Its events carry the slot's index.
class InventoryCell : public Component {
public:
    // Carries the item alone, without the index.
    Event<const InventoryItem&> OnShowInfoPanel;
    Event<int> OnPurchaseSlot;
    // The item is the cell's own field, which the next ShowItem overwrites; a listener that needs
    // it longer should copy it.
    Event<const InventoryItem&, int> OnRemoveButtonPress;

    void Initialise(int childIndex);
    void ShowItem(const InventoryItem& newItem, const ISpriteProvider& spriteManager);
    void ShowEmpty();
    void ShowPurchase(int price);
    void ShowLocked();
    void Hide();
    /// Hides it and unbinds its buttons.
    void ResetState();

    static void Describe(Fields<InventoryCell>& fields);

private:
    void ShowInfoPanel() { OnShowInfoPanel.Raise(item); }
    void PurchaseInventorySlot() { OnPurchaseSlot.Raise(index); }
    void RemoveButtonPressed() { OnRemoveButtonPress.Raise(item, index); }

    Ref<InventoryCellLocked> lockedCell;
    Ref<InventoryCellPurchase> purchaseCell;
    Ref<InventoryCellUnlockedEmpty> emptyCell;
    Ref<InventoryCellUnlockedFilled> filledCell;
    // Set by ShowItem alone, so it still holds the last item after the slot turns empty.
    InventoryItem item;
    int index = 0;
};

} // namespace Bramblewick::MergePackage
