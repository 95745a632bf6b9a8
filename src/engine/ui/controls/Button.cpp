/*
 * Raises the click event for pointer clicks and for calls from code, both through the same check
 * for accepted input.
 */
#include "engine/ui/controls/Button.h"

#include "engine/data/Fields.h"

namespace Bramblewick {

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Control>().Add("onClick", &Button::OnClick);
}

void Button::Click() {
    if (AcceptsInput()) {
        OnClick.Raise();
    }
}

Async<> Button::NextClick(CancellationToken token) {
    return NextRaise(OnClick, token);
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

} // namespace Bramblewick
