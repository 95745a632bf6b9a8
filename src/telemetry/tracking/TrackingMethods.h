#pragma once

#include "net/connector/records/TrackVars.h"
#include "telemetry/tracking/Assertions.h"

namespace Bramblewick::Jov::Core::Tracking {

/// One parameter of one event, checked and turned into text.
struct TrackedVariable {
    std::string key;
    /// Absent only for a missing text.
    std::optional<std::string> value;
    /// Whether every rule of the parameter held.
    bool dataValid = true;
};

/// Checks the values of tracking events and hands the events to the backend's batch. Main thread only.
class TrackingMethods {
public:
    static constexpr std::string_view LogTag = "TrackingMethods";

    /// These apply the rules in order. The first that fails is logged as a warning and makes the variable invalid.
    static TrackedVariable AssertVariable(std::string key, const std::vector<StringAssertions>& assertions,
                                          const std::optional<std::string>& value);
    static TrackedVariable AssertVariable(std::string key, const std::vector<StringAssertions>& assertions,
                                          const char* value);
    static TrackedVariable AssertVariable(std::string key, const std::vector<BoolAssertions>& assertions, bool value);
    static TrackedVariable AssertVariable(std::string key, const std::vector<IntAssertions>& assertions, int32_t value);
    static TrackedVariable AssertVariable(std::string key, const std::vector<FloatAssertions>& assertions, float value);
    static TrackedVariable AssertVariable(std::string key, const std::vector<LongAssertions>& assertions,
                                          int64_t value);
    static TrackedVariable AssertVariable(std::string key, const std::vector<DecimalAssertions>& assertions,
                                          const Decimal& value);

    /// Sends the event unless a remote setting has switched it off or there is no events module. An invalid variable
    /// does not stop it, but is named in it. Throws `std::invalid_argument` for a repeated key.
    static void EvaluateAndSubmitEvent(const std::string& eventName, const std::vector<TrackedVariable>& variables);

    /// Logs every key with its value, as an error when the event is tagged invalid. A build that defines
    /// BRAMBLEWICK_TRACKING_DEBUG does so for every event that it sends.
    static void DebugEvent(const std::string& eventName, const TessaroConnector::TrackVars& trackVars);

private:
    static void SubmitEvent(const std::string& eventName, TessaroConnector::TrackVars trackVars);
    static bool ShouldTrackEvent(const std::string& eventName);

    template <class... Args>
    static void LogFormat(std::string_view message, const Args&... arguments);
    template <class... Args>
    static void LogErrorFormat(std::string_view message, const Args&... arguments);
};

} // namespace Bramblewick::Jov::Core::Tracking
