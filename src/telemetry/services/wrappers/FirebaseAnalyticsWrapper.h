#pragma once

#include "telemetry/services/wrappers/EventWrapper.h"
#include "telemetry/services/wrappers/ParameterWrapper.h"

namespace Bramblewick::FirebaseWrapper {

/// Takes analytics calls at any time. Until the service is ready they wait in memory, and are then replayed kind by
/// kind: user id, user properties, events with one parameter, with none, with a list, predefined events, screens.
class FirebaseAnalyticsWrapper {
public:
    static constexpr std::string_view Tag = "FirebaseAnalyticsWrapper";

    using Parameters = std::vector<ParameterWrapper>;
    using Dictionary = OrderedMap<std::string, ParameterValue>;

    static void ListenForInit();

    static void SetUserId(std::int64_t userId);
    static void SetUserId(const std::string& userId);
    static void SetUserProperty(const std::string& name, const std::string& value);

    static void LogEvent(const std::string& eventName);
    /// With a missing text the event is dropped if it has to wait, and otherwise carries the empty text.
    static void LogEvent(const std::string& eventName, const std::string& parameterName,
                         const std::optional<std::string>& value);
    static void LogEvent(const std::string& eventName, const std::string& parameterName, const char* value);
    /// Sends 1 or 0.
    static void LogEvent(const std::string& eventName, const std::string& parameterName, bool value);
    static void LogEvent(const std::string& eventName, const std::string& parameterName, std::int32_t value);
    static void LogEvent(const std::string& eventName, const std::string& parameterName, std::int64_t value);
    static void LogEvent(const std::string& eventName, const std::string& parameterName, double value);
    /// These convert their values as `ToParameterArray` does.
    static void LogEvent(const std::string& eventName, const Parameters& parameters);
    static void LogEvent(const std::string& eventName, const Dictionary& parameters);

    static void LogEventLevelStart(const std::string& levelName, const Parameters& extras = {});
    static void LogEventLevelEnd(const std::string& levelName, const std::string& success,
                                 const Parameters& extras = {});
    static void LogEventShare(const std::string& contentType, const std::string& itemId, const Parameters& extras = {});
    static void SetCurrentScreen(const std::string& screenName, const std::string& screenClass);

    /// Never waits. Becoming ready enables collection, whatever was set before.
    static void SetAnalyticsCollectionEnabled(bool enabled);

private:
    static void Init();
};

} // namespace Bramblewick::FirebaseWrapper
