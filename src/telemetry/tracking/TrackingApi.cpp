/*
 * Turns each game event into a named list of checked variables and submits it. An event method
 * gives `Track` a function that builds the list, and `Track` calls it with the injected provider.
 * Each value goes through its maker, where `TrackingMethods::AssertVariable` gets it together with
 * its name and rules. The finished list goes to `TrackingMethods::EvaluateAndSubmitEvent`. The
 * provider is the shared state here, so it must be injected before the first event.
 */
#include "telemetry/tracking/TrackingApi.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Bramblewick::Jov::Core::Tracking {

namespace {

// The pointer starts out null and stays so until `InjectCustomParameters` sets it.
struct Injected {
    std::shared_ptr<ICustomTrackingParameters> _customTrackingParameters;
};

using Variables = std::vector<TrackedVariable>;

// Takes a function instead of a finished list because the list needs the provider. Without one the
// function is never called, so no value is read or checked for a dropped event.
void Track(const std::string& eventName, const std::function<Variables(ICustomTrackingParameters&)>& makeVariables) {
    // This copy of the shared pointer keeps the provider alive until the event is submitted, even
    // if one of its getters injects a replacement meanwhile.
    if (const auto provider = Service<Injected>()._customTrackingParameters) {
        TrackingMethods::EvaluateAndSubmitEvent(eventName, makeVariables(*provider));
    } else {
        Log::Warning("Tracking event {0} is dropped: no custom parameters have been injected", eventName);
    }
}

} // namespace

// Stores the variables as they come; checking them is up to the makers that produced them.
TrackingApi::EventBuilder::EventBuilder(std::vector<TrackedVariable> trackedVariables, std::string eventName)
    : TrackedVariables(std::move(trackedVariables)), _eventName(std::move(eventName)) {}

// Goes past `Track`, so it needs no injected provider and is not dropped for want of one. Changes
// made to the public list before the call are included. The call leaves the list as it is, so a
// second one submits the same event again.
void TrackingApi::EventBuilder::EvaluateAndSubmitEvent() const {
    TrackingMethods::EvaluateAndSubmitEvent(_eventName, TrackedVariables);
}

// Null is accepted and brings back the state in which `Track` drops events.
void TrackingApi::InjectCustomParameters(std::shared_ptr<ICustomTrackingParameters> provider) {
    Service<Injected>()._customTrackingParameters = std::move(provider);
}

void TrackingApi::TrackJovic(const std::string& type_of_jovic) {
    // Capturing by reference works because `Track` runs the function before it returns. Entries in
    // braces are evaluated from left to right, so the provider's getters are called in the order
    // listed; the same goes for the events below.
    Track("Jovic", [&](ICustomTrackingParameters& player) {
        return Variables{
            GetType_of_jovic(type_of_jovic),
            GetTutorial_step_1(player.GetTutorial_step_1()),
            GetProgression(player.GetProgression()),
            GetCore_level(player.GetCore_level()),
            GetPrimary_currency_balance(player.GetPrimary_currency_balance()),
            GetEnergy_currency_balance(player.GetEnergy_currency_balance()),
            GetMerge_board_fillrate(player.GetMerge_board_fillrate()),
            GetJovic_track_ver(player.GetJovic_track_ver()),
        };
    });
}

// The step's name is read from the provider, not passed in, so the provider must already report
// the entered step when this is called.
void TrackingApi::TrackTutorial_step_entered() {
    Track("Tutorial_step_entered", [](ICustomTrackingParameters& player) {
        return Variables{
            GetTutorial_step_name(player.GetTutorial_step_name()),
            GetTutorial_step_1(player.GetTutorial_step_1()),
            GetCore_level(player.GetCore_level()),
            GetProgression(player.GetProgression()),
            GetPrimary_currency_balance(player.GetPrimary_currency_balance()),
            GetEnergy_currency_balance(player.GetEnergy_currency_balance()),
            GetMerge_board_fillrate(player.GetMerge_board_fillrate()),
            GetJovic_track_ver(player.GetJovic_track_ver()),
        };
    });
}

void TrackingApi::TrackPing(int interval) {
    Track("Ping", [&](ICustomTrackingParameters& player) {
        return Variables{
            GetTutorial_step_1(player.GetTutorial_step_1()),
            GetCore_level(player.GetCore_level()),
            GetProgression(player.GetProgression()),
            GetPrimary_currency_balance(player.GetPrimary_currency_balance()),
            GetEnergy_currency_balance(player.GetEnergy_currency_balance()),
            GetInterval(interval),
            GetMerge_board_fillrate(player.GetMerge_board_fillrate()),
            GetJovic_track_ver(player.GetJovic_track_ver()),
        };
    });
}

// Both outcomes go out under one event name, told apart by `success`. The balances are read during
// the call, so the caller's timing decides whether they show the state before or after the
// spending.
void TrackingApi::TrackEconomy_engagement(const std::string& type_of_spend, bool success) {
    Track("Economy_engagement", [&](ICustomTrackingParameters& player) {
        return Variables{
            GetType_of_spend(type_of_spend),
            GetTutorial_step_1(player.GetTutorial_step_1()),
            GetCore_level(player.GetCore_level()),
            GetProgression(player.GetProgression()),
            GetPrimary_currency_balance(player.GetPrimary_currency_balance()),
            GetEnergy_currency_balance(player.GetEnergy_currency_balance()),
            GetMerge_board_fillrate(player.GetMerge_board_fillrate()),
            GetSuccess(success),
            GetJovic_track_ver(player.GetJovic_track_ver()),
        };
    });
}

// `TrackShowAd("videos", true)` yields nine variables: `ad_class` and `generated_rev` from the
// arguments, then seven from the provider.
void TrackingApi::TrackShowAd(const std::string& ad_class, bool generated_rev) {
    Track("ShowAd", [&](ICustomTrackingParameters& player) {
        return Variables{
            GetAd_class(ad_class),
            GetGenerated_rev(generated_rev),
            GetTutorial_step_1(player.GetTutorial_step_1()),
            GetCore_level(player.GetCore_level()),
            GetProgression(player.GetProgression()),
            GetPrimary_currency_balance(player.GetPrimary_currency_balance()),
            GetEnergy_currency_balance(player.GetEnergy_currency_balance()),
            GetMerge_board_fillrate(player.GetMerge_board_fillrate()),
            GetJovic_track_ver(player.GetJovic_track_ver()),
        };
    });
}

// The pattern of all makers: the string is the name the variable carries, the braces hold its
// rules, and the last argument is the value. Empty braces set no rule. A rule added in a maker
// applies to every event that uses it.
TrackedVariable TrackingApi::GetType_of_jovic(const std::string& value) {
    return TrackingMethods::AssertVariable("type_of_jovic", {}, value);
}

// Shares its name with the provider's getter: that one reads the number, and this one turns it
// into a tracked variable.
TrackedVariable TrackingApi::GetTutorial_step_1(int value) {
    return TrackingMethods::AssertVariable("tutorial_step_1", {}, value);
}

TrackedVariable TrackingApi::GetProgression(int value) {
    return TrackingMethods::AssertVariable("progression", {}, value);
}

TrackedVariable TrackingApi::GetCore_level(int value) {
    return TrackingMethods::AssertVariable("core_level", {}, value);
}

TrackedVariable TrackingApi::GetPrimary_currency_balance(int value) {
    return TrackingMethods::AssertVariable("primary_currency_balance", {}, value);
}

TrackedVariable TrackingApi::GetEnergy_currency_balance(int value) {
    return TrackingMethods::AssertVariable("energy_currency_balance", {}, value);
}

TrackedVariable TrackingApi::GetMerge_board_fillrate(int value) {
    return TrackingMethods::AssertVariable("merge_board_fillrate", {}, value);
}

// Passes the `Decimal` on as the provider returned it, with no detour through floating point.
TrackedVariable TrackingApi::GetJovic_track_ver(const Decimal& value) {
    return TrackingMethods::AssertVariable("jovic_track_ver", {}, value);
}

TrackedVariable TrackingApi::GetTutorial_step_name(const std::string& value) {
    return TrackingMethods::AssertVariable("tutorial_step_name", {}, value);
}

// No rule is set, so zero or a negative interval is not singled out here.
TrackedVariable TrackingApi::GetInterval(int value) {
    return TrackingMethods::AssertVariable("interval", {}, value);
}

TrackedVariable TrackingApi::GetType_of_spend(const std::string& value) {
    return TrackingMethods::AssertVariable("type_of_spend", {}, value);
}

TrackedVariable TrackingApi::GetSuccess(bool value) {
    return TrackingMethods::AssertVariable("success", {}, value);
}

TrackedVariable TrackingApi::GetAd_class(const std::string& value) {
    // Matches whole texts exactly: "videos" passes, while "Videos" and an empty text fail.
    const StringAssertions knownClass{StringAssertions::AvailableAssertions::PossibleValues,
                                      {"interstitials", "videos", "banners", "offerwalls"}};
    // The one maker with a rule. A new ad class has to be added to the list above, or its events
    // go out tagged as invalid.
    return TrackingMethods::AssertVariable("ad_class", {knownClass}, value);
}

TrackedVariable TrackingApi::GetGenerated_rev(bool value) {
    return TrackingMethods::AssertVariable("generated_rev", {}, value);
}

} // namespace Bramblewick::Jov::Core::Tracking
