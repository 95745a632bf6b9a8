/*
 * Draws the four looks of a slot and turns their button clicks into events. The locked and empty
 * looks are just a background switched on and off. The purchase and filled looks also bind their
 * buttons in Initialise, and showing or hiding leaves those bindings in place. ResetState clears
 * them, after which Initialise is needed again.
 */
#include "merge/view/inventory/InventoryCellParts.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace Bramblewick::MergePackage {

void InventoryCellLocked::Describe(Fields<InventoryCellLocked>& fields) {
    fields.Add("backgroundImage", &InventoryCellLocked::backgroundImage);
}

void InventoryCellLocked::Show() {
    backgroundImage->SetEnabled(true);
}

void InventoryCellLocked::Hide() {
    backgroundImage->SetEnabled(false);
}

void InventoryCellUnlockedEmpty::Describe(Fields<InventoryCellUnlockedEmpty>& fields) {
    fields.Add("backgroundImage", &InventoryCellUnlockedEmpty::backgroundImage);
}

void InventoryCellUnlockedEmpty::Show() {
    backgroundImage->SetEnabled(true);
}

void InventoryCellUnlockedEmpty::Hide() {
    backgroundImage->SetEnabled(false);
}

void InventoryCellPurchase::Describe(Fields<InventoryCellPurchase>& fields) {
    fields.Add("backgroundImage", &InventoryCellPurchase::backgroundImage)
        .Add("priceText", &InventoryCellPurchase::priceText)
        .Add("purchaseButton", &InventoryCellPurchase::purchaseButton)
        .Add("descriptionText", &InventoryCellPurchase::descriptionText);
}

void InventoryCellPurchase::Initialise() {
    // Starts hidden, so nothing is offered until a price is given.
    Hide();
    purchaseButton->OnClick.Add(this, &InventoryCellPurchase::Purchase);
}

void InventoryCellPurchase::Show(int price) {
    backgroundImage->SetEnabled(true);
    priceText->SetText(std::to_string(price));
    purchaseButton->Object().SetActive(true);
    descriptionText->Object().SetActive(true);
    // Purchase switches the button off after a press. Without this line a slot offered again would
    // show a button that cannot be pressed.
    purchaseButton->SetInteractable(true);
}

void InventoryCellPurchase::Hide() {
    backgroundImage->SetEnabled(false);
    // The price label is blanked rather than switched off, so Show has only to write the text
    // again.
    priceText->SetText("");
    purchaseButton->Object().SetActive(false);
    descriptionText->Object().SetActive(false);
}

void InventoryCellPurchase::ResetState() {
    // Clears the button's listeners only; those of OnPurchasePressed are left for the owner to
    // remove.
    purchaseButton->OnClick.Clear();
}

void InventoryCellPurchase::Purchase() {
    OnPurchasePressed.Raise();
    purchaseButton->SetInteractable(false);
}

void InventoryCellUnlockedFilled::Describe(Fields<InventoryCellUnlockedFilled>& fields) {
    fields.Add("itemImage", &InventoryCellUnlockedFilled::itemImage)
        .Add("infoButton", &InventoryCellUnlockedFilled::infoButton)
        .Add("removeItemButton", &InventoryCellUnlockedFilled::removeItemButton);
}

void InventoryCellUnlockedFilled::Initialise() {
    Hide();
    infoButton->OnClick.Add(this, &InventoryCellUnlockedFilled::ShowInfo);
    // A click here raises the event even while this look is hidden, so the owner must stop
    // listening when the slot is not filled.
    removeItemButton->OnClick.Add(this, &InventoryCellUnlockedFilled::RemoveItem);
}

void InventoryCellUnlockedFilled::Show(Sprite sprite) {
    itemImage->SetEnabled(true);
    itemImage->SetSprite(std::move(sprite));
    // Only the info button needs switching on, because Hide leaves the remove button active.
    infoButton->Object().SetActive(true);
}

void InventoryCellUnlockedFilled::Hide() {
    // The old sprite stays on the disabled image until the next Show replaces it.
    itemImage->SetEnabled(false);
    infoButton->Object().SetActive(false);
}

void InventoryCellUnlockedFilled::ResetState() {
    infoButton->OnClick.Clear();
    removeItemButton->OnClick.Clear();
}

} // namespace Bramblewick::MergePackage
