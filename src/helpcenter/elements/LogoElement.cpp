/*
 * Colours the logo from the theme and, in a separate component, picks its sprite from the
 * settings, so tint and picture are set independently.
 */
#include "helpcenter/elements/LogoElement.h"

#include "helpcenter/host/JovCenterSettings.h"

namespace Bramblewick::JovCenterTool {

void LogoElement::Describe(Fields<LogoElement>& fields) {
    fields.Inherit<BaseElement>().Add("_logoImage", &LogoElement::_logoImage);
}

void LogoElement::ApplyTheme() {
    SetColor(Theme().LogoForegroundColor());
    SetBackgroundColor(Theme().LogoBackgroundColor());
}

void LogoSelector::Describe(Fields<LogoSelector>& fields) {
    fields.Add("_logoImage", &LogoSelector::_logoImage)
        .Add("_jovLogo", &LogoSelector::_jovLogo)
        .Add("_velmarisLogo", &LogoSelector::_velmarisLogo);
}

void LogoSelector::OnCreated() {
    // Just one company is tested for; _jovLogo serves for whatever else the settings return.
    _logoImage->SetSprite(JovCenterSettings::Company() == Company::Velmaris ? _velmarisLogo : _jovLogo);
}

} // namespace Bramblewick::JovCenterTool
