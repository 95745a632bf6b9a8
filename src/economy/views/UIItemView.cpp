/*
 * Shows an item's amount, name, icon and background in whichever elements the view has, then
 * passes the item on to the other item views on the same object. One Setup call on this view thus
 * fills them all, and a flag stops the calls from coming back round.
 */
#include "economy/views/UIItemView.h"

#include "economy/items/ItemExtensions.h"
#include "engine/core/Text.h"

namespace Bramblewick::Jov::Core::Economy {

void UIItemView::Describe(Fields<UIItemView>& fields) {
    fields.Add("_backgroundImage", &UIItemView::_backgroundImage)
        .Add("_iconImage", &UIItemView::_iconImage)
        .Add("_nameText", &UIItemView::_nameText)
        .Add("_amountText", &UIItemView::_amountText)
        .Add("_amountFormat", &UIItemView::_amountFormat);
}

void UIItemView::Setup(const ItemPtr& item) {
    // Two of these on one object would set each other up for ever.
    if (_settingUpSiblings) {
        return;
    }
    // Null is remembered too, but the texts and images keep what they last showed and the siblings
    // are not called.
    _activeItem = item;
    if (!item) {
        return;
    }
    ShowAmount(item->Amount());
    ShowDefinition(*item);
    SetUpSiblings(item);
}

void UIItemView::ShowAmount(int amount) {
    if (_amountText) {
        _amountText->SetText(_amountFormat.empty() ? Text::Number(amount) : Text::Format(_amountFormat, amount));
    }
}

void UIItemView::ShowDefinition(const IEconomyItem& item) {
    const DefinitionPtr definition = IEconomyItemExtensions::ItemDefinition(item);
    // The amount is already on show by now, so an item without a definition changes the number but
    // keeps the earlier name and images.
    if (!definition) {
        return;
    }
    if (_nameText) {
        _nameText->SetText(definition->ItemName());
    }
    if (_iconImage) {
        _iconImage->SetOverrideSprite(definition->Icon());
    }
    if (_backgroundImage) {
        _backgroundImage->SetOverrideSprite(definition->Image("cardBackground"));
    }
}

void UIItemView::SetUpSiblings(const ItemPtr& item) {
    _settingUpSiblings = true;
    try {
        for (const Ref<IItemView>& view : Object().GetAll<IItemView>()) {
            // The search also finds this view, which has just been filled.
            if (view != this) {
                view->Setup(item);
            }
        }
    } catch (...) {
        // Were the flag left set after an exception, every later Setup of this view would return
        // at once.
        _settingUpSiblings = false;
        throw;
    }
    _settingUpSiblings = false;
}

} // namespace Bramblewick::Jov::Core::Economy
