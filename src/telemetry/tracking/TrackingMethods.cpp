/*
 * Turns typed event values into checked text and passes whole events to the backend's events
 * module. The AssertVariable overloads all run through Check, and the caller collects the
 * TrackedVariables they yield for EvaluateAndSubmitEvent. That builds one TrackVars, tags it when
 * a variable is invalid, and hands it to SubmitEvent, which asks ShouldTrackEvent before sending.
 * No state is kept here: the backend modules are looked up anew on each call.
 */
#include "telemetry/tracking/TrackingMethods.h"

#include "backend/core/events/EventMethods.h"
#include "backend/core/facade/Fernhold.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "telemetry/tracking/TrackingSettingsMethods.h"

namespace Bramblewick::Jov::Core::Tracking {

using TessaroConnector::TrackVars;

namespace {

// Shared by the tagging and by DebugEvent, which recognises an invalid event by this key.
constexpr const char* DataValidKey = "dataValid";

// The search stops at the first failing rule, so a bad value gives one warning, and an empty rule
// list counts as valid. The warning must come before the return, which moves the key away.
template <class Rule, class Value>
TrackedVariable Check(std::string key, const std::vector<Rule>& rules, const Value& value) {
    const bool valid = std::ranges::all_of(rules, [&](const Rule& rule) { return rule.Assert(value); });
    if (!valid) {
        Log::Warning("Tracked variable {0} contains invalid data: {1}", key, Text::From(value));
    }
    return {std::move(key), TessaroConnector::TrackValue(value).Value, valid};
}

// Null when there is no Fernhold instance; callers treat a null module as a normal case.
template <class Module>
std::shared_ptr<Module> FindModule() {
    const auto fernhold = FernholdApi::Fernhold::Instance();
    return fernhold ? fernhold->template Get<Module>() : nullptr;
}

} // namespace

TrackedVariable TrackingMethods::AssertVariable(std::string key, const std::vector<StringAssertions>& assertions,
                                                const std::optional<std::string>& value) {
    return Check(std::move(key), assertions, value);
}

// A null pointer becomes an absent text, because building a std::string from null is undefined. An
// empty literal stays a present, empty text.
TrackedVariable TrackingMethods::AssertVariable(std::string key, const std::vector<StringAssertions>& assertions,
                                                const char* value) {
    return Check(std::move(key), assertions, value ? std::optional<std::string>(value) : std::nullopt);
}

TrackedVariable TrackingMethods::AssertVariable(std::string key, const std::vector<BoolAssertions>& assertions,
                                                bool value) {
    return Check(std::move(key), assertions, value);
}

TrackedVariable TrackingMethods::AssertVariable(std::string key, const std::vector<IntAssertions>& assertions,
                                                int32_t value) {
    return Check(std::move(key), assertions, value);
}

TrackedVariable TrackingMethods::AssertVariable(std::string key, const std::vector<FloatAssertions>& assertions,
                                                float value) {
    return Check(std::move(key), assertions, value);
}

TrackedVariable TrackingMethods::AssertVariable(std::string key, const std::vector<LongAssertions>& assertions,
                                                int64_t value) {
    return Check(std::move(key), assertions, value);
}

TrackedVariable TrackingMethods::AssertVariable(std::string key, const std::vector<DecimalAssertions>& assertions,
                                                const Decimal& value) {
    return Check(std::move(key), assertions, value);
}

void TrackingMethods::EvaluateAndSubmitEvent(const std::string& eventName,
                                             const std::vector<TrackedVariable>& variables) {
    TrackVars trackVars = TrackVars::Create();
    std::vector<std::string> invalidKeys;
    for (const TrackedVariable& variable : variables) {
        trackVars.Add(variable.key, variable.value);
        if (!variable.dataValid) {
            invalidKeys.push_back(variable.key);
        }
    }
    // Added only for invalid events, so a valid one gets neither key here. If level and mode fail,
    // the event gets dataValid false and invalidVariables "level,mode", in the order of the
    // variables.
    if (!invalidKeys.empty()) {
        trackVars.Add(DataValidKey, false).Add("invalidVariables", Text::Join(invalidKeys, ","));
    }
    if (Application::IsDevelopmentBuild()) {
        trackVars.Add("debugBuild", true);
    }
    SubmitEvent(eventName, std::move(trackVars));
}

void TrackingMethods::SubmitEvent(const std::string& eventName, TrackVars trackVars) {
    // Checked ahead of the debug listing, so that a switched-off event is not listed as sent.
    if (!ShouldTrackEvent(eventName)) {
        Log::Info("Tracking event {0} is disabled on Calvesto and will not be sent.", eventName);
        return;
    }
#ifdef BRAMBLEWICK_TRACKING_DEBUG
    DebugEvent(eventName, trackVars);
#endif
    if (const auto events = FindModule<FernholdApi::EventMethods>()) {
        events->LogCustomEvent(eventName, trackVars);
    }
}

// An event is sent unless it is switched off explicitly: a missing settings module and a missing
// entry both give true. HasTrackingSetting has to be asked before GetTrackingActive, which throws
// for an unknown name.
bool TrackingMethods::ShouldTrackEvent(const std::string& eventName) {
    const auto settings = FindModule<TrackingSettingsMethods>();
    return !settings || !settings->HasTrackingSetting(eventName) || settings->GetTrackingActive(eventName);
}

template <class... Args>
void TrackingMethods::LogFormat(std::string_view message, const Args&... arguments) {
    Log::Info("[{0}] {1}", LogTag, Text::Format(message, arguments...));
}

template <class... Args>
void TrackingMethods::LogErrorFormat(std::string_view message, const Args&... arguments) {
    Log::Error("[{0}] {1}", LogTag, Text::Format(message, arguments...));
}

void TrackingMethods::DebugEvent(const std::string& eventName, const TrackVars& trackVars) {
    std::string listing;
    bool valid = true;
    for (const auto& [key, value] : trackVars.BackingMap()) {
        listing += Text::Format("\n{0}: {1}", key, value);
        // Values are compared as text here, hence "False". Other keys leave the flag alone, and
        // once cleared it stays cleared.
        valid &= key != DataValidKey || value != "False";
    }
    if (valid) {
        LogFormat("Event {0}{1}", eventName, listing);
    } else {
        LogErrorFormat("Event {0} has invalid data{1}", eventName, listing);
    }
}

} // namespace Bramblewick::Jov::Core::Tracking
