#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/board/BoardUpdate.h"
#include "merge/model/config/ISpriteProvider.h"
#include "merge/model/inventory/InventoryData.h"
#include "merge/view/inventory/InventoryController.h"

namespace Bramblewick {
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

class InventoryCell;
class MergeInfoPanel;
class VisualController;
class VisualControllerEventDistributor;

/// The inventory popup, in which the player takes items back onto the board and buys slots.
class InventoryVisual : public Component {
public:
    void Initialise(VisualController& gameVisualController, std::shared_ptr<ISpriteProvider> gameSpriteManager);
    /// Does nothing outside a play run.
    void Show();
    void Hide();

    static void Describe(Fields<InventoryVisual>& fields);

private:
    void CreateInventory();
    void PurchaseInventorySlot(int index);
    void InventorySlotPurchased();
    void RemoveItem(const InventoryItem& item, int index);
    void ItemRemoved(ActionType actionType, const CellList& cells);
    void UpdateRequestedCell();
    void ShowInfoPanel(const InventoryItem& item);
    void ResetState(VisualControllerEventDistributor& eventDistributor);

    Ref<MergeInfoPanel> infoPanel;
    Ref<SceneObject> inventoryItemHolder;
    Ref<InventoryCell> inventoryCellTemplate;
    Ref<SceneObject> inventoryPopup;
    Ref<VisualController> visualController;
    std::shared_ptr<ISpriteProvider> spriteManager;
    std::optional<Visual::Inventory::InventoryController> inventoryController;
    /// The slot that the last purchase or removal was asked from.
    int cellToUpdateIndex = 0;
};

} // namespace Bramblewick::MergePackage
