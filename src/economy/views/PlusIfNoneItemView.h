/*
 * Writes an item's amount to a label, with "+" in place of zero or less.
 */
#pragma once

#include "economy/views/IItemView.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace Bramblewick::Jov::Core::Economy {

/// Shows the amount, or "+" when there is nothing.
class PlusIfNoneItemView : public Component, public IItemView {
public:
    static void Describe(Fields<PlusIfNoneItemView>& fields) {
        fields.Add("_amountText", &PlusIfNoneItemView::_amountText);
    }

    void Setup(const ItemPtr& item) override {
        // Null leaves the previous text standing, so "+" takes an actual item whose amount is 0 or
        // below. An amount of 7 is shown as a number.
        if (_amountText && item) {
            _amountText->SetText(item->Amount() <= 0 ? "+" : Text::Number(item->Amount()));
        }
    }

private:
    Ref<Label> _amountText;
};

} // namespace Bramblewick::Jov::Core::Economy
