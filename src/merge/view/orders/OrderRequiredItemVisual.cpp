/*
 * Draws one required item: its picture, its click action and one of three backgrounds. Initialise
 * can run again for another item, since it replaces the item and the listener and turns the
 * highlight off. UpdateHighlight afterwards changes just the background and the flag.
 */
#include "merge/view/orders/OrderRequiredItemVisual.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace Bramblewick::MergePackage {

void OrderRequiredItemVisual::Describe(Fields<OrderRequiredItemVisual>& fields) {
    fields.Add("button", &OrderRequiredItemVisual::button)
        .Add("background", &OrderRequiredItemVisual::background)
        .Add("itemImage", &OrderRequiredItemVisual::itemImage)
        .Add("noHighlight", &OrderRequiredItemVisual::noHighlight)
        .Add("incompleteOrderHighlight", &OrderRequiredItemVisual::incompleteOrderHighlight)
        .Add("completeOrderHighlight", &OrderRequiredItemVisual::completeOrderHighlight);
}

void OrderRequiredItemVisual::Initialise(const ItemConfig* newItem, const ISpriteProvider& spritemanager,
                                         std::function<void()> buttonClickAction) {
    item = newItem ? std::optional(*newItem) : std::nullopt;
    itemImage->SetSprite(spritemanager.GetSprite(item ? item->IconName : ""));
    // Cleared even when no new action is given, so that an earlier one does not stay behind.
    button->OnClick.Clear();
    if (buttonClickAction) {
        button->OnClick.Add(this, std::move(buttonClickAction));
    }
    UpdateHighlight(false, false);
}

void OrderRequiredItemVisual::UpdateHighlight(bool highlight, bool orderComplete) {
    isHighlighted = highlight;
    // The choice between the two matters only with highlight set; otherwise noHighlight is used
    // whatever orderComplete says.
    const Sprite& lit = orderComplete ? completeOrderHighlight : incompleteOrderHighlight;
    background->SetSprite(highlight ? lit : noHighlight);
}

} // namespace Bramblewick::MergePackage
