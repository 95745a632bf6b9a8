/*
 * Gives themed elements their shared start-up and styling: on start an element first makes its own
 * bindings, then applies the theme if it is set to do so. Derived classes implement ApplyTheme
 * with the helpers Tint and Style.
 */
#include "helpcenter/elements/BaseElement.h"

#include "helpcenter/host/JovCenterSettings.h"

namespace Bramblewick::JovCenterTool {

void BaseElement::Describe(Fields<BaseElement>& fields) {
    fields.Add("_autoApplyTheme", &BaseElement::_autoApplyTheme)
        .Add("_layoutElement", &BaseElement::_layoutElement)
        .Add("_background", &BaseElement::_background);
}

const JovCenterTheme& BaseElement::Theme() {
    return JovCenterSettings::Theme();
}

void BaseElement::Init() {
    if (_autoApplyTheme) {
        ApplyTheme();
    }
}

void BaseElement::OnStart() {
    OnElementStart();
    Init();
}

void BaseElement::Tint(const Ref<Graphic>& graphic, Color color) {
    if (graphic) {
        graphic->SetTint(color);
    }
}

void BaseElement::Style(const Ref<Label>& label, const FontPtr& font, std::optional<int> size, Color color) {
    if (!label) {
        return;
    }
    // Working on a copy of the current style keeps whatever is not given: with no font and a size
    // of 18, the family and weight stay and only the size becomes 18.0.
    TextStyle style = label->Style();
    if (font) {
        style.Font = font->Family;
        style.Bold = font->Bold;
    }
    if (size) {
        style.Size = static_cast<float>(*size);
    }
    label->SetStyle(style);
    label->SetTint(color);
}

} // namespace Bramblewick::JovCenterTool
