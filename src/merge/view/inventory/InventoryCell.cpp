/*
 * Switches an inventory slot between its four looks and passes button presses on with the slot's
 * item or index. Each Show method first calls Hide, which turns every look off and drops this
 * cell's handlers, and then turns on one look and binds what that look needs. Initialise comes
 * before them, since it stores the index and binds the parts' own buttons.
 */
#include "merge/view/inventory/InventoryCell.h"

#include "engine/data/Fields.h"
#include "merge/view/inventory/InventoryCellParts.h"

namespace Bramblewick::MergePackage {

void InventoryCell::Describe(Fields<InventoryCell>& fields) {
    fields.Add("lockedCell", &InventoryCell::lockedCell)
        .Add("purchaseCell", &InventoryCell::purchaseCell)
        .Add("emptyCell", &InventoryCell::emptyCell)
        .Add("filledCell", &InventoryCell::filledCell)
        .Method("ResetState", &InventoryCell::ResetState);
}

void InventoryCell::Initialise(int childIndex) {
    index = childIndex;
    lockedCell->Hide();
    emptyCell->Hide();
    // These two parts have buttons to bind, and they hide themselves in the same call.
    purchaseCell->Initialise();
    filledCell->Initialise();
}

void InventoryCell::ShowItem(const InventoryItem& newItem, const ISpriteProvider& spriteManager) {
    Hide();
    // Kept for the button events, which send it long after this call has returned.
    item = newItem;
    filledCell->Show(spriteManager.GetSprite(item.ItemIcon));
    filledCell->OnInfoButtonPress.Add(this, &InventoryCell::ShowInfoPanel);
    filledCell->OnRemoveButtonPress.Add(this, &InventoryCell::RemoveButtonPressed);
}

void InventoryCell::ShowEmpty() {
    Hide();
    emptyCell->Show();
}

void InventoryCell::ShowPurchase(int price) {
    Hide();
    purchaseCell->Show(price);
    purchaseCell->OnPurchasePressed.Add(this, &InventoryCell::PurchaseInventorySlot);
}

void InventoryCell::ShowLocked() {
    Hide();
    lockedCell->Show();
}

void InventoryCell::Hide() {
    lockedCell->Hide();
    purchaseCell->Hide();
    emptyCell->Hide();
    filledCell->Hide();
    // The filled part's remove button stays active when hidden. Dropping the handlers keeps an
    // empty or locked slot from reporting its former item, and keeps repeated shows from binding
    // twice.
    filledCell->OnInfoButtonPress.RemoveAll(this);
    filledCell->OnRemoveButtonPress.RemoveAll(this);
    purchaseCell->OnPurchasePressed.RemoveAll(this);
}

void InventoryCell::ResetState() {
    Hide();
    // Hide dropped only this cell's handlers. These calls clear the parts' own button bindings, so
    // the buttons do nothing until Initialise runs again.
    purchaseCell->ResetState();
    filledCell->ResetState();
}

} // namespace Bramblewick::MergePackage
