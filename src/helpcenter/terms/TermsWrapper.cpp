/*
 * Shows the terms popup and passes the player's consent on. The named openings and the callback
 * form all end in the username form, which opens the view and reports which variant was presented.
 * A click on the accept button hands the acceptance to the privacy manager, tells the caller and
 * closes the popup. The accepted state and its event belong to the privacy manager, to which the
 * queries here lead.
 */
#include "helpcenter/terms/TermsWrapper.h"

#include "engine/platform/Application.h"
#include "helpcenter/JovCenter.h"
#include "helpcenter/elements/ButtonElement.h"
#include "helpcenter/host/JovCenterSettings.h"
#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/privacy/PrivacyManager.h"

namespace Bramblewick::JovCenterTool {

void TermsWrapper::Describe(Fields<TermsWrapper>& fields) {
    fields.Add("_title", &TermsWrapper::_title)
        .Add("_termsDescription", &TermsWrapper::_termsDescription)
        .Add("_openTermsButton", &TermsWrapper::_openTermsButton)
        .Add("_acceptTermsButton", &TermsWrapper::_acceptTermsButton)
        .Add("_privacyManager", &TermsWrapper::_privacyManager);
}

// This form takes no id, so 0 goes in its place.
void TermsWrapper::OpenForNewPlayer(JovCenterTool::Language language, AcceptanceCallback termsAcceptanceCallback) {
    Open(0, language, std::move(termsAcceptanceCallback));
}

void TermsWrapper::OpenForExistingPlayer(std::int64_t userId, JovCenterTool::Language language,
                                         AcceptanceCallback termsAcceptanceCallback) {
    Open(userId, language, std::move(termsAcceptanceCallback));
}

void TermsWrapper::Open(std::int64_t userId, JovCenterTool::Language language,
                        AcceptanceCallback termsAcceptanceCallback) {
    // The std::string argument selects the username overload below; passing a callback here would
    // call this same method without end.
    Open(userId, language, std::string());
    _acceptCallback = std::move(termsAcceptanceCallback);
}

void TermsWrapper::Open(std::int64_t userId, JovCenterTool::Language language, const std::string& username) {
    AbstractViewWrapper::Open(userId, language, username);
    const char* view = _privacyManager->ShouldPresentTracking() ? "terms_and_tracking_view" : "terms_view";
    JovCenter::TriggerEvent({view, JovCenterEventType::Interaction});
}

bool TermsWrapper::HasBeenAccepted() const {
    return _privacyManager->HasAcceptedTermsOfService();
}

// Subscribers are attached to the privacy manager's own event, not to a copy.
LockedEvent<>& TermsWrapper::OnNeedsAccepting() const {
    return _privacyManager->OnTermsOfServiceNeedsAccepting;
}

void TermsWrapper::OpenTermsPageUrl() {
    JovCenter::TriggerEvent({"terms_browser_page_from_popup", JovCenterEventType::Interaction});
    Application::OpenUrl(JovCenterSettings::TermsPageUrl());
}

void TermsWrapper::OnCreated() {
    _openTermsButton->OnClick().Add(this, &TermsWrapper::OpenTermsPageUrl);
    _acceptTermsButton->OnClick().Add(this, &TermsWrapper::Accept);
}

// An empty callback is skipped, as calling an empty std::function throws std::bad_function_call.
void TermsWrapper::Accept() {
    _privacyManager->AcceptTermsOfService();
    // A copy, since the callback may open the popup again.
    if (const AcceptanceCallback callback = _acceptCallback) {
        callback(true);
    }
    Close();
}

// Runs again at each enabling, so the texts are looked up afresh then.
void TermsWrapper::LocaliseElements() {
    _title->SetText(Localisation::GetString("terms_title"));
    _termsDescription->SetText(Localisation::GetString("terms_description_a"));
    _openTermsButton->SetText(Localisation::GetString("terms_of_service"));
    _acceptTermsButton->SetText(Localisation::GetString("ok"));
}

} // namespace Bramblewick::JovCenterTool
