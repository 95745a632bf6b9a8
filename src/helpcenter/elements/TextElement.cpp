/*
 * Passes text and theme styling on to the bound label. The setters do nothing when no label is
 * bound, so text given before that is not kept for later.
 */
#include "helpcenter/elements/TextElement.h"

namespace Bramblewick::JovCenterTool {

void TextElement::Describe(Fields<TextElement>& fields) {
    fields.Inherit<BaseElement>().Add("_textField", &TextElement::_textField);
}

void TextElement::SetText(std::string_view text) {
    if (_textField) {
        _textField->SetText(text);
    }
}

void TextElement::SetRichText(bool richText) {
    if (_textField) {
        _textField->SetRichText(richText);
    }
}

void TextElement::ApplyTheme() {
    Style(_textField, Theme().BodyFont(), Theme().BodyFontSize(), Theme().TextForegroundColor());
    SetBackgroundColor(Theme().TextBackgroundColor());
}

// Replaces the body styling instead of adding to it, so a title takes its font, size and both
// colours from the title part of the theme.
void TitleElement::ApplyTheme() {
    Style(_textField, Theme().TitleFont(), Theme().TitleFontSize(), Theme().TitleForegroundColor());
    SetBackgroundColor(Theme().TitleBackgroundColor());
}

} // namespace Bramblewick::JovCenterTool
