/*
 * Colours buttons from the theme; ApplyColors spreads one foreground over label and icons, so a
 * derived button can reuse it with another pair of colours.
 */
#include "helpcenter/elements/ButtonElement.h"

namespace Bramblewick::JovCenterTool {

void ButtonElement::Describe(Fields<ButtonElement>& fields) {
    fields.Inherit<TitleElement>()
        .Add("_button", &ButtonElement::_button)
        .Add("_buttonIcon", &ButtonElement::_buttonIcon)
        .Add("_actionIcon", &ButtonElement::_actionIcon);
}

void ButtonElement::ApplyTheme() {
    ApplyColors(Theme().GenericButtonForegroundColor(), Theme().GenericButtonBackgroundColor());
}

void ButtonElement::ApplyColors(Color foreground, Color background) {
    Style(_textField, Theme().TitleFont(), Theme().ButtonFontSize(), foreground);
    Tint(_buttonIcon, foreground);
    Tint(_actionIcon, foreground);
    SetBackgroundColor(background);
}

// This bypasses ApplyColors so the icons are not tinted, which leaves them to an owner such as
// NavBarElement. The label also takes the title size, not the button size.
void GenericButton::ApplyTheme() {
    Style(_textField, Theme().TitleFont(), Theme().TitleFontSize(), Theme().GenericElementForegroundColor());
    SetBackgroundColor(Theme().GenericButtonBackgroundColor());
}

} // namespace Bramblewick::JovCenterTool
