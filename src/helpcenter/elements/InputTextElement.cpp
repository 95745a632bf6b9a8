/*
 * Wraps a text input so that setting its text, its alignment or its theme does nothing to the
 * input when none is assigned.
 */
#include "helpcenter/elements/InputTextElement.h"

namespace Bramblewick::JovCenterTool {

void InputTextElement::Describe(Fields<InputTextElement>& fields) {
    fields.Inherit<BaseElement>().Add("_inputField", &InputTextElement::_inputField);
}

void InputTextElement::SetText(std::string_view text) {
    if (_inputField) {
        _inputField->SetText(text);
    }
}

void InputTextElement::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    if (_inputField) {
        _inputField->TextLabel()->SetAlignment(horizontal, vertical);
    }
}

void InputTextElement::ApplyTheme() {
    if (_inputField) {
        const Color color = Theme().TextForegroundColor();
        Style(_inputField->TextLabel(), Theme().BodyFont(), Theme().BodyFontSize(), color);
        // A placeholder that is not a label gets no font, but is still tinted below. The tint must
        // follow Style, which would otherwise put back the full colour.
        Style(_inputField->Placeholder().As<Label>(), Theme().BodyFont(), Theme().BodyFontSize(), color);
        Tint(_inputField->Placeholder(), color.WithAlpha(PlaceholderAlpha));
    }
    SetBackgroundColor(Theme().TextBackgroundColor());
}

} // namespace Bramblewick::JovCenterTool
