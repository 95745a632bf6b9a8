#pragma once

#include "telemetry/tracking/ICustomTrackingParameters.h"
#include "telemetry/tracking/TrackingMethods.h"

#include <memory>

namespace Bramblewick::Jov::Core::Tracking {

/// The game's tracking events. A caller passes only what it knows; the player's situation comes from the injected
/// provider. Until there is one, an event is dropped with a warning. Main thread only.
class TrackingApi {
public:
    /// An event put together by hand.
    class EventBuilder {
    public:
        EventBuilder(std::vector<TrackedVariable> trackedVariables, std::string eventName);

        std::vector<TrackedVariable> TrackedVariables;

        void EvaluateAndSubmitEvent() const;

    private:
        std::string _eventName;
    };

    /// Replaces the provider for all later events.
    static void InjectCustomParameters(std::shared_ptr<ICustomTrackingParameters> provider);

    static void TrackJovic(const std::string& type_of_jovic);
    static void TrackTutorial_step_entered();
    /// `interval` is in seconds.
    static void TrackPing(int interval);
    static void TrackEconomy_engagement(const std::string& type_of_spend, bool success);
    /// `ad_class` is "interstitials", "videos", "banners" or "offerwalls"; anything else is sent tagged as invalid.
    static void TrackShowAd(const std::string& ad_class, bool generated_rev);

    /// One maker for each parameter: it checks the value against the parameter's rules.
    static TrackedVariable GetType_of_jovic(const std::string& value);
    static TrackedVariable GetTutorial_step_1(int value);
    static TrackedVariable GetProgression(int value);
    static TrackedVariable GetCore_level(int value);
    static TrackedVariable GetPrimary_currency_balance(int value);
    static TrackedVariable GetEnergy_currency_balance(int value);
    static TrackedVariable GetMerge_board_fillrate(int value);
    static TrackedVariable GetJovic_track_ver(const Decimal& value);
    static TrackedVariable GetTutorial_step_name(const std::string& value);
    static TrackedVariable GetInterval(int value);
    static TrackedVariable GetType_of_spend(const std::string& value);
    static TrackedVariable GetSuccess(bool value);
    static TrackedVariable GetAd_class(const std::string& value);
    static TrackedVariable GetGenerated_rev(bool value);
};

} // namespace Bramblewick::Jov::Core::Tracking
