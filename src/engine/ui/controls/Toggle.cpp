/*
 * Holds an on/off state that clicks and code both change through `SetOn`, which updates the check
 * mark before raising the event.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/data/Fields.h"

namespace Bramblewick {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Control>()
        .Add("isOn", &Toggle::_isOn)
        .Add("checkmark", &Toggle::_checkmark)
        .Add("onValueChanged", &Toggle::OnValueChanged);
}

void Toggle::SetOn(bool isOn) {
    // The new state is stored first, so handlers already read it; setting the current state does
    // nothing.
    if (std::exchange(_isOn, isOn) != isOn) {
        ShowState();
        OnValueChanged.Raise(isOn);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) {
        SetOn(!_isOn);
    }
}

void Toggle::OnEnabled() {
    ShowState();
}

void Toggle::ShowState() {
    if (_checkmark) {
        _checkmark->SetEnabled(_isOn);
    }
}

} // namespace Bramblewick
