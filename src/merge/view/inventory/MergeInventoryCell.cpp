/*
 * Shows one inventory slot by switching between four scene objects. Each Show method turns all
 * four off before it turns on its own, so the looks do not overlap. The button methods raise
 * events with the stored index and item, so Initialise and ShowItem have to run before those
 * values mean anything.
 */
#include "merge/view/inventory/MergeInventoryCell.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Bramblewick::MergePackage {

void MergeInventoryCell::Describe(Fields<MergeInventoryCell>& fields) {
    fields.Add("locked", &MergeInventoryCell::locked)
        .Add("empty", &MergeInventoryCell::empty)
        .Add("purchase", &MergeInventoryCell::purchase)
        .Add("full", &MergeInventoryCell::full)
        .Add("priceText", &MergeInventoryCell::priceText)
        .Add("itemImage", &MergeInventoryCell::itemImage)
        .Method("Purchase", &MergeInventoryCell::Purchase)
        .Method("ShowInfo", &MergeInventoryCell::ShowInfo)
        .Method("RemoveItem", &MergeInventoryCell::RemoveItem);
}

void MergeInventoryCell::Hide() {
    // The list holds copies of the four references, which is enough because the loop changes the
    // objects behind them.
    for (const auto& look : {locked, empty, purchase, full}) {
        look->SetActive(false);
    }
}

void MergeInventoryCell::ShowItem(const InventoryItem& newItem, const ISpriteProvider& spriteManager) {
    Hide();
    // Copied, because ShowInfo and RemoveItem send it on a later press, when the caller's item may
    // be gone.
    item = newItem;
    itemImage->SetSprite(spriteManager.GetSprite(item.ItemIcon));
    full->SetActive(true);
}

void MergeInventoryCell::ShowEmpty() {
    Hide();
    empty->SetActive(true);
}

void MergeInventoryCell::ShowPurchase(int price) {
    Hide();
    priceText->SetText(std::to_string(price));
    purchase->SetActive(true);
}

void MergeInventoryCell::ShowLocked() {
    Hide();
    locked->SetActive(true);
}

void MergeInventoryCell::Purchase() {
    Log::Info("Purchase cell");
    OnPurchaseSlot.Raise(index);
}

void MergeInventoryCell::ShowInfo() {
    Log::Info("Show info cell");
    OnShowInfoPanel.Raise(item);
}

void MergeInventoryCell::RemoveItem() {
    Log::Info("Remove cell item");
    OnRemoveButtonPress.Raise(item, index);
}

} // namespace Bramblewick::MergePackage
