/*
 * Leads the player to the system's tracking prompt and hands its answer on. Open picks one of
 * three ways by the configured type: a plate around the prompt, the prompt alone, or a popup that
 * explains first and requests the prompt once approved. All three meet in AskSystem, where the
 * result is tracked and passed to the stored callback. New server settings refresh both
 * containers, whichever of them is active.
 */
#include "helpcenter/tracking/TrackingWrapper.h"

#include "helpcenter/JovCenter.h"
#include "helpcenter/host/OverlayBackground.h"
#include "helpcenter/privacy/PrivacyManager.h"
#include "helpcenter/tracking/TrackingContainers.h"

namespace Bramblewick::JovCenterTool {

namespace {

/// In the order of `AuthorizationStatus`.
constexpr std::array ResultEvents{"IdfaNativeUnknown", "IdfaNativeAccept", "IdfaNativeDeny", "IdfaNativeNotDetermined",
                                  "IdfaNativeRestricted"};

} // namespace

void TrackingWrapper::Describe(Fields<TrackingWrapper>& fields) {
    fields.Add("_overlay", &TrackingWrapper::_overlay)
        .Add("_customPopupContainer", &TrackingWrapper::_customPopupContainer)
        .Add("_platePopupContainer", &TrackingWrapper::_platePopupContainer)
        .Add("_privacyManager", &TrackingWrapper::_privacyManager);
}

// On true the callback is kept for the answer to the prompt. On false it has already been called
// with the present status, unless it was empty.
bool TrackingWrapper::TryOpen(JovCenterTool::Language language, AuthorizationEvent authorizationStatusCallback) {
    if (ShouldBePresented()) {
        Open(language, std::move(authorizationStatusCallback));
        return true;
    }
    if (authorizationStatusCallback) {
        authorizationStatusCallback(_privacyManager->GetTrackingStatus());
    }
    return false;
}

void TrackingWrapper::Open(JovCenterTool::Language language, AuthorizationEvent authorizationStatusCallback) {
    _authorizationStatusCallback = std::move(authorizationStatusCallback);
    // An earlier opening may have left a container active, and each way below activates at most
    // one.
    HideContainers();
    switch (_privacyManager->IdfaPopupType()) {
    case Config::IdfaPopupType::Plate:
        ShowPlate(language);
        break;
    case Config::IdfaPopupType::OnlyNative:
        // No view was opened on this way, so there is nothing to close afterwards.
        AskSystem([] {});
        break;
    default:
        ShowCustomPopup(language);
    }
}

void TrackingWrapper::Open(std::int64_t userId, JovCenterTool::Language language, const std::string& username) {
    AbstractViewWrapper::Open(userId, language, username);
    JovCenter::TriggerEvent({"tracking_view", JovCenterEventType::Interaction});
}

bool TrackingWrapper::ShouldBePresented() const {
    return _privacyManager->ShouldPresentTracking();
}

bool TrackingWrapper::HasConsented() const {
    return _privacyManager->HasConsented();
}

void TrackingWrapper::OnCreated() {
    _customPopupContainer->OnApproved.Add(this, &TrackingWrapper::OnPopupApproved);
    _privacyManager->OnServerSettingsReceived.Add(this, &TrackingWrapper::UpdateUi);
}

void TrackingWrapper::ShowPlate(JovCenterTool::Language language) {
    Open(0, language, "");
    JovCenter::TrackCustomEvent("IdfaVornePlateShow");
    // Activated before the request, so the plate is in place when the prompt comes.
    _platePopupContainer->Object().SetActive(true);
    AskSystem([this] {
        HideContainers();
        Close();
    });
}

// Does not ask the system yet; that waits for the click, which arrives in OnPopupApproved.
void TrackingWrapper::ShowCustomPopup(JovCenterTool::Language language) {
    Open(0, language, "");
    JovCenter::TrackCustomEvent("IdfaVorneShow");
    _customPopupContainer->Object().SetActive(true);
}

void TrackingWrapper::HideContainers() {
    _customPopupContainer->Object().SetActive(false);
    _platePopupContainer->Object().SetActive(false);
}

void TrackingWrapper::OnPopupApproved() {
    AskSystem([this] { Close(); });
}

void TrackingWrapper::AskSystem(std::function<void()> afterwards) {
    RequestTrackingPermission([self = Ref(this), afterwards = std::move(afterwards)](AuthorizationStatus result) {
        // The wrapper may be gone by the time the answer comes. The result is then dropped, and
        // the raw this captured in afterwards is not touched.
        if (self) {
            self->ProcessAuthorizationResult(result);
            afterwards();
        }
    });
}

void TrackingWrapper::RequestTrackingPermission(AuthorizationEvent callback) {
    _privacyManager->RequestTrackingPermission(std::move(callback));
}

void TrackingWrapper::ProcessAuthorizationResult(AuthorizationStatus result) {
    JovCenter::TrackCustomEvent("IdfaNativeShow");
    // The status is the index: 1 sends "IdfaNativeAccept". A value of 5 or more sends no result
    // event, and neither does a negative one, which the cast makes huge.
    if (const auto index = static_cast<std::size_t>(result); index < ResultEvents.size()) {
        JovCenter::TrackCustomEvent(ResultEvents[index]);
    }
    // A copy, since the callback may open the wrapper again.
    if (const AuthorizationEvent callback = _authorizationStatusCallback) {
        callback(result);
    }
}

void TrackingWrapper::UpdateUi() {
    const Config::IdfaOptInConfig& config = _privacyManager->IdfaOptInRemoteConfig();
    _overlay->SetColor(config.overlay.GetColor());
    // Language is the wrapper's member here. As it hides the type of that name, the parameters
    // above are spelled JovCenterTool::Language.
    _platePopupContainer->UpdateUi(config, Language);
    _customPopupContainer->UpdateUi(config, Language);
}

} // namespace Bramblewick::JovCenterTool
