/*
 * Enters the board's view types in the type registry, each under a text name equal to its class
 * name. Scenes and templates know the views through these entries, so the function has to run
 * before any of them is loaded that uses one. It keeps no state of its own and only hands each
 * type to the registry.
 */
#include "merge/view/Registration.h"

#include "engine/data/TypeRegistry.h"
#include "merge/view/VisualController.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/board/InputController.h"
#include "merge/view/board/SelectController.h"
#include "merge/view/cells/CellBackground.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "merge/view/cells/CellInput.h"
#include "merge/view/cells/CellItemController.h"
#include "merge/view/cells/CellItemMovement.h"
#include "merge/view/cells/CellItemProducerVisual.h"
#include "merge/view/cells/CellItemReadyToCollectEffect.h"
#include "merge/view/cells/CellItemScale.h"
#include "merge/view/cells/CellItemVisual.h"
#include "merge/view/cells/CellMergeSuggestionVisual.h"
#include "merge/view/cells/CellOrderHighlightController.h"
#include "merge/view/currency/CurrenciesController.h"
#include "merge/view/currency/CurrencyDisplay.h"
#include "merge/view/effects/CollectibleParticleEffect.h"
#include "merge/view/effects/MergeEffectController.h"
#include "merge/view/effects/MergeSuggestions.h"
#include "merge/view/info/DisplayItem.h"
#include "merge/view/info/InfoPanel.h"
#include "merge/view/info/InfoPanelItem.h"
#include "merge/view/info/MergeInfoPanel.h"
#include "merge/view/inventory/InventoryCell.h"
#include "merge/view/inventory/InventoryCellParts.h"
#include "merge/view/inventory/InventoryVisual.h"
#include "merge/view/inventory/MergeInventoryCell.h"
#include "merge/view/inventory/ShowInventoryButton.h"
#include "merge/view/orders/OrderRequiredItemVisual.h"
#include "merge/view/orders/OrderRewardItemVisual.h"
#include "merge/view/orders/OrderVisual.h"
#include "merge/view/orders/OrderVisualController.h"
#include "merge/view/panels/BottomPanelController.h"
#include "merge/view/panels/BottomPanelVariant.h"
#include "merge/view/panels/ClaimRewardButton.h"
#include "merge/view/panels/UpperPanelController.h"

namespace Bramblewick::MergePackage {

// A new view type needs its header included above and a line here. The lines are in alphabetical
// order, which makes a missing or doubled entry easy to spot. The name is a separate string that
// the compiler does not compare with the type, so renaming a class leaves the registered name as
// it was, and data that uses the old name depends on that.
void RegisterMergeViewTypes() {
    TypeRegistry::Add<BoardController>("BoardController");
    TypeRegistry::Add<BottomPanelController>("BottomPanelController");
    TypeRegistry::Add<BottomPanelVariant>("BottomPanelVariant");
    // Each variant has an entry of its own beside BottomPanelVariant, because a call registers
    // just the one type it is given.
    TypeRegistry::Add<BottomPanelVariantInfoSell>("BottomPanelVariantInfoSell");
    TypeRegistry::Add<BottomPanelVariantSpeedUpProducer>("BottomPanelVariantSpeedUpProducer");
    TypeRegistry::Add<BottomPanelVariantUndo>("BottomPanelVariantUndo");
    TypeRegistry::Add<CellBackground>("CellBackground");
    TypeRegistry::Add<CellBackgroundController>("CellBackgroundController");
    TypeRegistry::Add<CellInput>("CellInput");
    TypeRegistry::Add<CellItemController>("CellItemController");
    TypeRegistry::Add<CellItemMovement>("CellItemMovement");
    TypeRegistry::Add<CellItemProducerVisual>("CellItemProducerVisual");
    TypeRegistry::Add<CellItemReadyToCollectEffect>("CellItemReadyToCollectEffect");
    TypeRegistry::Add<CellItemScale>("CellItemScale");
    TypeRegistry::Add<CellItemVisual>("CellItemVisual");
    TypeRegistry::Add<CellMergeSuggestionVisual>("CellMergeSuggestionVisual");
    TypeRegistry::Add<CellOrderHighlightController>("CellOrderHighlightController");
    TypeRegistry::Add<ClaimRewardButton>("ClaimRewardButton");
    TypeRegistry::Add<CollectibleParticleEffect>("CollectibleParticleEffect");
    TypeRegistry::Add<CurrenciesController>("CurrenciesController");
    TypeRegistry::Add<CurrencyDisplay>("CurrencyDisplay");
    TypeRegistry::Add<DisplayItem>("DisplayItem");
    TypeRegistry::Add<InfoPanel>("InfoPanel");
    TypeRegistry::Add<InfoPanelItem>("InfoPanelItem");
    TypeRegistry::Add<InputController>("InputController");
    TypeRegistry::Add<InventoryCell>("InventoryCell");
    // The includes and the entries do not match one to one: this type and the three after it have
    // no header of their own name above, and InventoryCellParts.h has no entry of its name.
    TypeRegistry::Add<InventoryCellLocked>("InventoryCellLocked");
    TypeRegistry::Add<InventoryCellPurchase>("InventoryCellPurchase");
    TypeRegistry::Add<InventoryCellUnlockedEmpty>("InventoryCellUnlockedEmpty");
    TypeRegistry::Add<InventoryCellUnlockedFilled>("InventoryCellUnlockedFilled");
    TypeRegistry::Add<InventoryVisual>("InventoryVisual");
    TypeRegistry::Add<MergeEffectController>("MergeEffectController");
    TypeRegistry::Add<MergeInfoPanel>("MergeInfoPanel");
    TypeRegistry::Add<MergeInventoryCell>("MergeInventoryCell");
    TypeRegistry::Add<MergeSuggestions>("MergeSuggestions");
    TypeRegistry::Add<OrderRequiredItemVisual>("OrderRequiredItemVisual");
    TypeRegistry::Add<OrderRewardItemVisual>("OrderRewardItemVisual");
    TypeRegistry::Add<OrderVisual>("OrderVisual");
    TypeRegistry::Add<OrderVisualController>("OrderVisualController");
    TypeRegistry::Add<SelectController>("SelectController");
    TypeRegistry::Add<ShowInventoryButton>("ShowInventoryButton");
    TypeRegistry::Add<UpperPanelController>("UpperPanelController");
    // VisualController describes a board controller and an input controller among its fields, so
    // the entries for those two types belong with this one.
    TypeRegistry::Add<VisualController>("VisualController");
}

} // namespace Bramblewick::MergePackage
