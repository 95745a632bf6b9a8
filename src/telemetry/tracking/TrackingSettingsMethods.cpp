/*
 * Keeps a map from event name to on/off switch, filled from the settings that the backend reports.
 * Init subscribes to the settings update, each update merges its entries into the map, and the two
 * queries only read it. Callers ask HasTrackingSetting before GetTrackingActive.
 */
#include "telemetry/tracking/TrackingSettingsMethods.h"

#include "backend/core/facade/Fernhold.h"

namespace Bramblewick::Jov::Core::Tracking {

void TrackingEventStatus::Describe(Fields<TrackingEventStatus>& fields) {
    fields.Add("TrackingEvent", &TrackingEventStatus::TrackingEvent).Add("Enabled", &TrackingEventStatus::Enabled);
}

void TrackingSettingsMethods::TrackingSettingsConfig::Describe(Fields<TrackingSettingsConfig>& fields) {
    fields.Add("TrackingEventStatus", &TrackingSettingsConfig::TrackingEventStatus);
}

void TrackingSettingsMethods::Init(const FernholdApi::FernholdMethodsParams& parameters) {
    FernholdMethods::Init(parameters);
    _commonMethods = FernholdApi::Fernhold::Instance()->GetInterface<FernholdApi::ICommonMethods>().get();
    // Without the common methods nothing is subscribed and the map stays empty. OnSettingsReceived
    // runs only through this subscription, so it can count on the pointer.
    if (_commonMethods) {
        _commonMethods->OnSettingsUpdated().Add(this,
                                                [this](const FernholdApi::SettingsData&) { OnSettingsReceived(); });
    }
}

bool TrackingSettingsMethods::HasTrackingSetting(const std::string& eventName) const {
    return _eventStatusByName.contains(eventName);
}

bool TrackingSettingsMethods::GetTrackingActive(const std::string& eventName) const {
    return _eventStatusByName.at(eventName);
}

void TrackingSettingsMethods::OnSettingsReceived() {
    const auto config =
        _commonMethods->SettingsPersistedData().GetClientProperty("TrackingSettings", TrackingSettingsConfig());
    for (const TrackingEventStatus& status : config.TrackingEventStatus) {
        // Entries without a name are skipped; of two with the same name the later wins.
        if (!status.TrackingEvent.empty()) {
            _eventStatusByName[status.TrackingEvent] = status.Enabled;
        }
    }
}

} // namespace Bramblewick::Jov::Core::Tracking
