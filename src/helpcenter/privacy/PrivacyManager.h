#pragma once

#include "engine/scene/Component.h"
#include "helpcenter/async/LockedEvent.h"
#include "helpcenter/config/IdfaOptInConfig.h"
#include "helpcenter/privacy/IPrivacyManager.h"
#include "helpcenter/privacy/ITrackingUtils.h"
#include "helpcenter/privacy/PrivacyMethods.h"

#include <typeindex>

namespace Bramblewick::TessaroConnector {
struct Settings;
}

namespace Bramblewick::JovCenterTool {

/// Keeps the player's acceptance of the terms and the server's tracking-consent switches, and sends privacy requests.
/// What is stored can be read at any time; a request before `Init` throws.
class PrivacyManager : public Component, public IPrivacyManager {
public:
    /// Both the remote property and the local flag.
    static constexpr std::string_view HasAcceptedTermsSettingsKey = "HasAcceptedTerms";

    /// Raised after each settings answer; the first only while the terms are not accepted.
    LockedEvent<> OnTermsOfServiceNeedsAccepting;
    LockedEvent<> OnServerSettingsReceived;

    /// Follows the settings answers from now on. Call it once.
    void Init(const Ref<TessaroConnector::QueueExecutor>& queueExecutor,
              std::optional<std::type_index> customSettingsRequestType = std::nullopt);
    bool IsInitialized() const { return _privacyMethods.has_value(); }
    /// The terms were not accepted when `Init` ran.
    bool IsNewUser() const { return _isNewUser; }

    bool HasAcceptedTermsOfService() const;
    /// Counts as accepted at once, and until the server says otherwise.
    void AcceptTermsOfService(PrivacyReceiver callback = {});

    void RequestDataDump(const std::string& email, PrivacyReceiver receiver);
    void RequestDataRemoval(PrivacyReceiver receiver, const TessaroConnector::OptionalText& email) override;
    void CancelDataRemoval(PrivacyReceiver receiver) override;
    /// The outcome, also a failure, becomes the latest status before the receiver gets it.
    void GetPrivacyRequestStatus(PrivacyReceiver receiver);
    const std::optional<PrivacyResponseModel>& LatestDataRequestStatus() const { return _latestDataRequestStatus; }
    bool HasLatestDataRequestStatus() const { return _latestDataRequestStatus.has_value(); }

    bool ShouldPresentTracking() const;
    AuthorizationStatus GetTrackingStatus() const { return _trackingUtils->GetStatus(); }
    bool HasConsented() const { return GetTrackingStatus() == AuthorizationStatus::Authorized; }
    void RequestTrackingPermission(AuthorizationEvent callback);

    /// The default document until the first settings answer of this run.
    const Config::IdfaOptInConfig& IdfaOptInRemoteConfig() const { return _idfaOptInRemoteConfig; }
    /// These are kept from run to run.
    bool HasIdfaOptInPopupEnabled() const;
    bool IdfaOnlyEnableForNewUsers() const;
    bool IdfaOnlyOpenNativePopup() const;
    Config::IdfaPopupType IdfaPopupType() const;
    bool FanIdfaBypassEnabled() const;
    Config::Version FanIdfaBypassMaxIosVersion() const;
    bool HasAttemptedTrackingPresentation() const;
    void SetHasAttemptedTrackingPresentation(bool attempted);

private:
    void OnSettingsReceived(std::type_index requestType, const TessaroConnector::Response& response);
    void UpdateTermsOfServiceState(const TessaroConnector::Settings& settings);
    void UpdateIdfaOptInSetting(const TessaroConnector::Settings& settings);

    Ref<TessaroConnector::QueueExecutor> _queueExecutor;
    std::optional<PrivacyMethods> _privacyMethods;
    std::unique_ptr<ITrackingUtils> _trackingUtils = std::make_unique<TrackingUtilsStub>();
    bool _isNewUser = true;
    std::optional<PrivacyResponseModel> _latestDataRequestStatus;
    Config::IdfaOptInConfig _idfaOptInRemoteConfig;
};

} // namespace Bramblewick::JovCenterTool
