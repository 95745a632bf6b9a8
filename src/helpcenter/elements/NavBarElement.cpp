/*
 * Runs the help center's heading: it sets the title on enabling, colours the bar and its buttons
 * alike, and ties the buttons to closing the center and to going back one step.
 */
#include "helpcenter/elements/NavBarElement.h"

#include "helpcenter/JovCenter.h"
#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/screens/HelpCenterWrapper.h"
#include "helpcenter/views/NavigationController.h"

namespace Bramblewick::JovCenterTool {

void NavBarElement::Describe(Fields<NavBarElement>& fields) {
    fields.Inherit<TitleElement>()
        .Add("_backButton", &NavBarElement::_backButton)
        .Add("_doneButton", &NavBarElement::_doneButton);
}

void NavBarElement::ApplyTheme() {
    Style(_textField, Theme().TitleFont(), Theme().TitleFontSize(), Theme().NavbarForegroundColor());
    SetBackgroundColor(Theme().NavbarBackgroundColor());
    for (const Ref<GenericButton>& button : {_backButton, _doneButton}) {
        // GenericButton does not tint its icons, so the bar gives them its own foreground.
        Tint(button->ButtonIcon(), Theme().NavbarForegroundColor());
        button->SetBackgroundColor(Theme().NavbarBackgroundColor());
    }
}

void NavBarElement::OnEnabled() {
    SetText(Localisation::GetString("jov_help_center"));
}

void NavBarElement::OnElementStart() {
    // Both handlers look up the help center at the click, so the bar keeps no reference to it.
    _doneButton->OnClick().Add(this, [] { JovCenter::HelpCenter()->Close(); });
    _backButton->OnClick().Add(this, [] { JovCenter::HelpCenter()->Navigation()->Pop(); });
}

void NavBarElement::SetBackButtonShown(bool shown) {
    // Only the button component and its icon are switched; the button's object stays active,
    // unlike after Hide().
    _backButton->SetEnabled(shown);
    _backButton->ButtonIcon()->Object().SetActive(shown);
}

} // namespace Bramblewick::JovCenterTool
