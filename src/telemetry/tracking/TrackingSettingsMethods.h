#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/core/settings/ICommonMethods.h"

#include <map>

namespace Bramblewick::Jov::Core::Tracking {

struct TrackingEventStatus {
    /// The event's name as sent.
    std::string TrackingEvent;
    bool Enabled = false;

    static void Describe(Fields<TrackingEventStatus>& fields);
};

/// The backend module that keeps the remote on/off switches of tracking events. It knows none until the first settings
/// update of the run, and a switch that a later update leaves out stays as it was.
class TrackingSettingsMethods : public FernholdApi::FernholdMethods<> {
public:
    /// The remote setting "TrackingSettings".
    struct TrackingSettingsConfig {
        std::vector<Tracking::TrackingEventStatus> TrackingEventStatus;

        static void Describe(Fields<TrackingSettingsConfig>& fields);
    };

    void Init(const FernholdApi::FernholdMethodsParams& parameters) override;

    [[nodiscard]] bool HasTrackingSetting(const std::string& eventName) const;
    /// Throws `std::out_of_range` for an event without a setting.
    [[nodiscard]] bool GetTrackingActive(const std::string& eventName) const;

private:
    void OnSettingsReceived();

    std::map<std::string, bool> _eventStatusByName;
    Ref<FernholdApi::ICommonMethods> _commonMethods;
};

} // namespace Bramblewick::Jov::Core::Tracking
