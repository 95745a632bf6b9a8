/*
 * Keeps the terms and tracking switches in Preferences and sends privacy requests through
 * PrivacyMethods. Init creates the sender and subscribes to settings answers, so it must come
 * before a request. Each answer updates the acceptance flag, then the tracking switches, and then
 * raises OnServerSettingsReceived. The switch getters read Preferences, not the remote document,
 * which lets them work before the first answer of a run.
 */
#include "helpcenter/privacy/PrivacyManager.h"

#include "backend/core/settings/Settings.h"
#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "net/connector/queue/QueueExecutor.h"

namespace Bramblewick::JovCenterTool {

using Config::FanIdfaBypassConfig;
using Config::IdfaOptInConfig;
using TessaroConnector::Settings;

namespace {

constexpr std::string_view AttemptedTrackingPresentationKey = "AttemptedTrackingPresentation";

std::string IdfaKey(std::string_view suffix) {
    return fmt::format("{0}_{1}", IdfaOptInConfig::Key, suffix);
}

bool ReadFlag(std::string_view key, bool fallback = false) {
    // Only a stored 1 counts as true. The fallback matters while nothing is stored; a stored 0
    // wins over a true fallback.
    return Preferences::GetInt(key, fallback ? 1 : 0) == 1;
}

void WriteFlag(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

// Calling an empty std::function throws, so an absent receiver is replaced by one that does
// nothing.
PrivacyReceiver OrNothing(PrivacyReceiver receiver) {
    return receiver ? std::move(receiver) : [](const PrivacyResponseModel&) {};
}

// The getters below rebuild these same keys, so a key changed here must change there too.
void StoreSwitches(const IdfaOptInConfig& config) {
    WriteFlag(IdfaKey(IdfaOptInConfig::OnlyEnableForNewUsersKey), config.onlyEnableForNewUsers);
    WriteFlag(IdfaKey(IdfaOptInConfig::OnlyOpenNativePopupKey), config.onlyOpenNativePopup);
    WriteFlag(IdfaOptInConfig::Key, config.enabled);
    Preferences::SetInt(IdfaKey(IdfaOptInConfig::PopupTypeKey), static_cast<int>(config.GetPopupType()));
    WriteFlag(IdfaKey(FanIdfaBypassConfig::FanIdfaBypassEnabledKey), config.fanIdfaBypass.enabled);
    Preferences::SetString(IdfaKey(FanIdfaBypassConfig::FanIdfaBypassMaxIosVersionKey),
                           config.fanIdfaBypass.maxIos.ToString());
}

} // namespace

void PrivacyManager::Init(const Ref<TessaroConnector::QueueExecutor>& queueExecutor,
                          std::optional<std::type_index> customSettingsRequestType) {
    _queueExecutor = queueExecutor;
    _privacyMethods.emplace(queueExecutor);
    // Read once, before this manager handles a settings answer. A player who accepts the terms
    // later in the run therefore still counts as new, which ShouldPresentTracking relies on: it
    // wants accepted terms and, by default, a new user.
    _isNewUser = !HasAcceptedTermsOfService();

    std::vector<std::type_index> requestTypes{typeid(FernholdApi::RequestSettings)};
    if (customSettingsRequestType) {
        requestTypes.push_back(*customSettingsRequestType);
    }
    // The listener can be called after the manager is gone, so it holds a Ref and tests it before
    // use.
    const auto listener = [self = Ref(this)](std::type_index type, const TessaroConnector::Response& response) {
        if (self) {
            self->OnSettingsReceived(type, response);
        }
    };
    _queueExecutor->ListenToRequests(listener, requestTypes);
}

bool PrivacyManager::HasAcceptedTermsOfService() const {
    return ReadFlag(HasAcceptedTermsSettingsKey);
}

void PrivacyManager::AcceptTermsOfService(PrivacyReceiver callback) {
    // Written before the request goes out, so HasAcceptedTermsOfService is true while the answer
    // is pending.
    WriteFlag(HasAcceptedTermsSettingsKey, true);
    _privacyMethods.value().AcceptTermsOfService(
        [callback = OrNothing(std::move(callback))](const PrivacyResponseModel& outcome) {
            // The outcome replaces the early flag: a failed request takes the acceptance back. The
            // lambda does not capture the manager and so does not depend on its lifetime.
            WriteFlag(HasAcceptedTermsSettingsKey, outcome.Success());
            callback(outcome);
        });
}

void PrivacyManager::RequestDataDump(const std::string& email, PrivacyReceiver receiver) {
    // The receiver is passed on unchanged, without the OrNothing replacement that the removal
    // requests get.
    _privacyMethods.value().RequestDataDump(email, std::move(receiver));
}

void PrivacyManager::RequestDataRemoval(PrivacyReceiver receiver, const TessaroConnector::OptionalText& email) {
    _privacyMethods.value().RequestDataRemoval(OrNothing(std::move(receiver)), email);
}

void PrivacyManager::CancelDataRemoval(PrivacyReceiver receiver) {
    _privacyMethods.value().CancelDataRemoval(OrNothing(std::move(receiver)));
}

void PrivacyManager::GetPrivacyRequestStatus(PrivacyReceiver receiver) {
    _privacyMethods.value().GetPrivacyRequestStatus(
        [self = Ref(this), receiver = std::move(receiver)](const PrivacyResponseModel& outcome) {
            // If the manager is gone, the status is not stored but the receiver still gets the
            // outcome. The receiver is called untested, so it must not be empty.
            if (self) {
                self->_latestDataRequestStatus = outcome;
            }
            receiver(outcome);
        });
}

bool PrivacyManager::ShouldPresentTracking() const {
    // With the new-users switch on, a player who had accepted the terms before Init is left out;
    // with it off, everyone qualifies.
    const bool concernsPlayer = !IdfaOnlyEnableForNewUsers() || IsNewUser();
    // The status must still be undecided. TrackingUtilsStub reports Authorized, so with it the
    // result is false.
    return HasIdfaOptInPopupEnabled() && concernsPlayer && HasAcceptedTermsOfService() &&
           GetTrackingStatus() == AuthorizationStatus::NotDetermined;
}

void PrivacyManager::RequestTrackingPermission(AuthorizationEvent callback) {
    _trackingUtils->RequestTrackingPermission(std::move(callback));
}

bool PrivacyManager::HasIdfaOptInPopupEnabled() const {
    return ReadFlag(IdfaOptInConfig::Key);
}

bool PrivacyManager::IdfaOnlyEnableForNewUsers() const {
    // Until a setting has been stored, the popup is limited to new users.
    return ReadFlag(IdfaKey(IdfaOptInConfig::OnlyEnableForNewUsersKey), true);
}

bool PrivacyManager::IdfaOnlyOpenNativePopup() const {
    return ReadFlag(IdfaKey(IdfaOptInConfig::OnlyOpenNativePopupKey));
}

Config::IdfaPopupType PrivacyManager::IdfaPopupType() const {
    // The enum is stored as its number, so reordering its values would change the meaning of what
    // is already stored.
    return static_cast<Config::IdfaPopupType>(Preferences::GetInt(IdfaKey(IdfaOptInConfig::PopupTypeKey)));
}

bool PrivacyManager::FanIdfaBypassEnabled() const {
    return ReadFlag(IdfaKey(FanIdfaBypassConfig::FanIdfaBypassEnabledKey));
}

Config::Version PrivacyManager::FanIdfaBypassMaxIosVersion() const {
    const std::string key = IdfaKey(FanIdfaBypassConfig::FanIdfaBypassMaxIosVersionKey);
    // Stored as text and parsed on each call; the default version applies while nothing is stored.
    return Config::VersionParser(Preferences::GetString(key, FanIdfaBypassConfig::DefaultMaxIosVersion)).GetVersion();
}

bool PrivacyManager::HasAttemptedTrackingPresentation() const {
    return ReadFlag(AttemptedTrackingPresentationKey);
}

void PrivacyManager::SetHasAttemptedTrackingPresentation(bool attempted) {
    WriteFlag(AttemptedTrackingPresentationKey, attempted);
}

void PrivacyManager::OnSettingsReceived(std::type_index, const TessaroConnector::Response& response) {
    // The cast throws std::bad_cast for another type, so a custom request type given to Init must
    // also be answered with Settings.
    const auto& settings = dynamic_cast<const Settings&>(response);
    UpdateTermsOfServiceState(settings);
    UpdateIdfaOptInSetting(settings);
    // Raised after both updates, so listeners read the new values. OnTermsOfServiceNeedsAccepting
    // is raised earlier, before the tracking switches are stored.
    OnServerSettingsReceived.Raise();
}

void PrivacyManager::UpdateTermsOfServiceState(const Settings& settings) {
    // A value from the server overrides the local flag in both directions; without the property
    // the local flag stands.
    if (const Settings::SettingProperty* property = settings.GetProperty(HasAcceptedTermsSettingsKey)) {
        WriteFlag(HasAcceptedTermsSettingsKey, property->ToBool());
    }
    if (!HasAcceptedTermsOfService()) {
        OnTermsOfServiceNeedsAccepting.Raise();
    }
}

void PrivacyManager::UpdateIdfaOptInSetting(const Settings& settings) {
    const Settings::SettingProperty* property = settings.GetProperty(IdfaOptInConfig::Key);
    // Without the setting, the stored switches and the last document stay as they were, and
    // OnSettingsReceived still goes on to raise its event.
    if (!property) {
        Log::Error("Could not find a 'CoreIdfaOptInConfig' setting. Make sure you have it in Calvesto > Application > "
                   "Client Settings for all environments you use.");
        return;
    }
    // The whole document is kept for this run, while StoreSwitches saves the values the getters
    // need in later runs.
    _idfaOptInRemoteConfig = property->GetValue<IdfaOptInConfig>();
    StoreSwitches(_idfaOptInRemoteConfig);
}

} // namespace Bramblewick::JovCenterTool
