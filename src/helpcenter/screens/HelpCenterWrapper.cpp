/*
 * Opens the help center at its main screen and remembers the language that its views were made in.
 */
#include "helpcenter/screens/HelpCenterWrapper.h"

#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/screens/HelpCenterScreens.h"

namespace Bramblewick::JovCenterTool {

void HelpCenterWrapper::Describe(Fields<HelpCenterWrapper>& fields) {
    fields.Add("_navigation", &HelpCenterWrapper::_navigation)
        .Add("_elementSource", &HelpCenterWrapper::_elementSource);
}

void HelpCenterWrapper::Open(std::int64_t userId, JovCenterTool::Language language, const std::string& username) {
    AbstractViewWrapper::Open(userId, language, username);
    // Clears before the push, so no view in the old language is reused. The first opening has no
    // language to compare; after a fallback, opening in German differs from English and clears.
    if (_language && _language != language) {
        _navigation->ClearViewCache();
    }
    _language = language;
    _navigation->Push<HelpCenterMainViewController>(
        std::make_shared<HelpCenterViewModel>(Object().Id(), std::string(Tag), ""));
}

void HelpCenterWrapper::FallBackToEnglish() {
    _language = JovCenterTool::Language::EN_US;
    Localisation::SetLanguage(*_language);
}

} // namespace Bramblewick::JovCenterTool
