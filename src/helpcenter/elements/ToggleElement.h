/*
 * Adds an on/off switch with a checkmark to a text element, with state and change event both held
 * by the bound toggle.
 */
#pragma once

#include "engine/ui/controls/Toggle.h"
#include "helpcenter/elements/TextElement.h"

namespace Bramblewick::JovCentralTool {

class ToggleElement : public JovCenterTool::TextElement {
public:
    static void Describe(Fields<ToggleElement>& fields) {
        fields.Inherit<TextElement>()
            .Add("_toggle", &ToggleElement::_toggle)
            .Add("_checkmark", &ToggleElement::_checkmark);
    }

    virtual BoundEvent<bool>& onToggleValueChanged() const { return _toggle->OnValueChanged; }
    // Replaces the toggle's whole event, so callbacks added earlier through onToggleValueChanged
    // are dropped.
    virtual void SetOnToggleValueChanged(BoundEvent<bool> changed) { _toggle->OnValueChanged = std::move(changed); }
    virtual bool IsOn() const { return _toggle->IsOn(); }
    /// A real change raises the event.
    virtual void SetIsOn(bool isOn) { _toggle->SetOn(isOn); }

    void ApplyTheme() override {
        // The base styles the label and background first; the checkmark then takes the text colour
        // so that it matches the label.
        TextElement::ApplyTheme();
        _checkmark->SetTint(Theme().TextForegroundColor());
    }

private:
    Ref<Toggle> _toggle;
    Ref<Image> _checkmark;
};

} // namespace Bramblewick::JovCentralTool
