/*
 * Links the slot views of the inventory popup with the visual controller. A click on a slot goes
 * out as a request to buy a slot or take an item back, and the slot is redrawn when the matching
 * event comes in. Those events do not carry the slot's index, so it is kept here in between. The
 * views live from OnBoardGenerated to OnPlayEnd, and Initialise must run first because it
 * subscribes to both.
 */
#include "merge/view/inventory/InventoryVisual.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/Layout.h"
#include "merge/view/VisualController.h"
#include "merge/view/VisualControllerEventDistributor.h"
#include "merge/view/info/MergeInfoPanel.h"
#include "merge/view/inventory/InventoryCell.h"

namespace Bramblewick::MergePackage {

void InventoryVisual::Describe(Fields<InventoryVisual>& fields) {
    fields.Add("infoPanel", &InventoryVisual::infoPanel)
        .Add("inventoryItemHolder", &InventoryVisual::inventoryItemHolder)
        .Add("inventoryCellTemplate", &InventoryVisual::inventoryCellTemplate)
        .Add("inventoryPopup", &InventoryVisual::inventoryPopup)
        .Method("Show", &InventoryVisual::Show)
        .Method("Hide", &InventoryVisual::Hide);
}

void InventoryVisual::Initialise(VisualController& gameVisualController,
                                 std::shared_ptr<ISpriteProvider> gameSpriteManager) {
    visualController = &gameVisualController;
    spriteManager = std::move(gameSpriteManager);
    VisualControllerEventDistributor& distributor = visualController->EventDistributor();
    distributor.OnInventorySlotPurchased.Add(this, &InventoryVisual::InventorySlotPurchased);
    distributor.OnBoardGenerated.Add(this, &InventoryVisual::CreateInventory);
    distributor.OnBoardUpdated.Add(this, &InventoryVisual::ItemRemoved);
    distributor.OnPlayEnd.Add(this, &InventoryVisual::ResetState);
    // Needs just the holder and the popup, so it works before any slot view exists.
    Hide();
}

void InventoryVisual::Show() {
    if (inventoryController) {
        inventoryItemHolder->SetActive(true);
        inventoryPopup->SetActive(true);
        // Redrawn at each opening, so that changes made while the popup was closed show up.
        inventoryController->UpdateCells(visualController->GetInventory(), *spriteManager);
    }
}

void InventoryVisual::Hide() {
    inventoryItemHolder->SetActive(false);
    inventoryPopup->SetActive(false);
}

void InventoryVisual::CreateInventory() {
    // A new controller starts without cells and with nothing on offer.
    inventoryController.emplace();
    inventoryController->CreateInventory(visualController->GetInventory().MaxSlotsCount, inventoryCellTemplate,
                                         inventoryItemHolder);
    for (const auto& slot : inventoryController->GetInventoryCells()) {
        slot->OnPurchaseSlot.Add(this, &InventoryVisual::PurchaseInventorySlot);
        slot->OnShowInfoPanel.Add(this, &InventoryVisual::ShowInfoPanel);
        slot->OnRemoveButtonPress.Add(this, &InventoryVisual::RemoveItem);
    }
    Layout::RebuildNow(*inventoryItemHolder);
}

void InventoryVisual::PurchaseInventorySlot(int index) {
    // Stored before the call, so that the index is already right if the event is raised from
    // within it.
    cellToUpdateIndex = index;
    visualController->BuyInventorySlot();
}

void InventoryVisual::InventorySlotPurchased() {
    UpdateRequestedCell();
}

void InventoryVisual::RemoveItem(const InventoryItem& item, int index) {
    // Purchases and removals share this index, which belongs to the latest request.
    cellToUpdateIndex = index;
    visualController->RemoveItemFromInventory(item.ID);
}

void InventoryVisual::ItemRemoved(ActionType actionType, const CellList&) {
    // Other board actions arrive through the same event and must not empty a slot.
    if (actionType == ActionType::PutFromInventorySuccess) {
        UpdateRequestedCell();
    }
}

void InventoryVisual::UpdateRequestedCell() {
    if (inventoryController) {
        // The prices count only if the slot was on offer, because UpdateCell then prices the next
        // one. After a removal the slot just turns empty.
        inventoryController->UpdateCell(visualController->GetInventory().Prices, cellToUpdateIndex);
    }
}

void InventoryVisual::ShowInfoPanel(const InventoryItem& item) {
    if (const auto chain = visualController->GetMergeChain(item.ChainKey)) {
        infoPanel->ShowWindow(item.ItemKey, *chain, *spriteManager);
    }
}

void InventoryVisual::ResetState(VisualControllerEventDistributor& eventDistributor) {
    Hide();
    eventDistributor.OnInventorySlotPurchased.RemoveAll(this);
    eventDistributor.OnBoardGenerated.RemoveAll(this);
    eventDistributor.OnBoardUpdated.RemoveAll(this);
    eventDistributor.OnPlayEnd.RemoveAll(this);
    // A run can end before a board was generated, and then there are no cells to release.
    if (!inventoryController) {
        return;
    }
    // The listeners go before the cells are destroyed. The controller goes last, and without it
    // Show does nothing until the next board.
    for (const auto& slot : inventoryController->GetInventoryCells()) {
        slot->OnPurchaseSlot.RemoveAll(this);
        slot->OnShowInfoPanel.RemoveAll(this);
        slot->OnRemoveButtonPress.RemoveAll(this);
    }
    inventoryController->ResetState();
    inventoryController.reset();
}

} // namespace Bramblewick::MergePackage
