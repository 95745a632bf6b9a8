/*
 * Sends analytics calls to the service, or keeps them in memory until it is ready. The public
 * overloads narrow down to a few helpers, which give CallOrKeep one action to send and one to
 * store. Pending has a separate queue for each form of call, and Flush empties them in a fixed
 * order once Init opens the gate. Events therefore keep their order within a form, but not across
 * forms.
 */
#include "telemetry/services/wrappers/FirebaseAnalyticsWrapper.h"

#include "engine/core/Runtime.h"
#include "telemetry/services/wrappers/FirebaseAppWrapper.h"
#include "telemetry/services/wrappers/UntilReady.h"

namespace Bramblewick::FirebaseWrapper {
namespace {

using Parameters = FirebaseAnalyticsWrapper::Parameters;
using ParameterWrapperExtensions::ToParameterArray;
using Telemetry::Analytics;

struct OneParameterEvent {
    std::string EventName;
    std::string ParameterName;
    // Empty when the caller gave no text, which is different from an empty text: Flush drops the
    // first and sends the second.
    std::optional<decltype(Telemetry::Parameter::Value)> Value;
};

// The user id and each property keep just the latest value, while events and screens are all kept.
// An empty user id counts as none waiting.
struct Pending {
    std::string _tempUserId;
    OrderedMap<std::string, std::string> UserPropertyQueue;
    std::vector<OneParameterEvent> EventQueue;
    std::vector<std::string> EventOnlyQueue;
    std::vector<std::pair<std::string, Parameters>> EventParamQueue;
    // Holds the event type rather than its name, as the name is asked of the service only during
    // the replay.
    std::vector<std::pair<EventWrapper, Parameters>> EventBuiltInQueue;
    std::vector<std::pair<std::string, std::string>> ScreenQueue;

    // Must cover every queue above, or calls waiting in a forgotten one would not count.
    bool IsEmpty() const {
        return _tempUserId.empty() && UserPropertyQueue.empty() && EventQueue.empty() && EventOnlyQueue.empty() &&
               EventParamQueue.empty() && EventBuiltInQueue.empty() && ScreenQueue.empty();
    }
};

UntilReady<Pending>& Calls() {
    return Service<UntilReady<Pending>>();
}

void Send(const OneParameterEvent& event) {
    // Reached without a value only by a direct call, which sends the empty text in its place.
    Analytics().LogEvent(event.EventName, {{event.ParameterName, event.Value.value_or(std::string())}});
}

void SendScreenView(const std::string& screenName, const std::string& screenClass) {
    using namespace Telemetry::PredefinedNames;
    Analytics().LogEvent(EventScreenView, {{ParameterScreenName, screenName}, {ParameterScreenClass, screenClass}});
}

// The user id and properties go first, so that they are set before any kept event is logged. Among
// events the form decides: if "a" was logged with a list and then "b" with no parameters, "b" is
// replayed first.
void Flush(const Pending& pending) {
    if (!pending._tempUserId.empty()) {
        Analytics().SetUserId(pending._tempUserId);
    }
    for (const auto& [name, value] : pending.UserPropertyQueue) {
        Analytics().SetUserProperty(name, value);
    }
    for (const OneParameterEvent& event : pending.EventQueue) {
        // Drops an event that waited without a value, unlike the direct path through Send.
        if (event.Value) {
            Send(event);
        }
    }
    for (const std::string& name : pending.EventOnlyQueue) {
        Analytics().LogEvent(name, {});
    }
    for (const auto& [name, parameters] : pending.EventParamQueue) {
        Analytics().LogEvent(name, ToParameterArray(parameters));
    }
    for (const auto& [event, parameters] : pending.EventBuiltInQueue) {
        Analytics().LogEvent(event.Name(), ToParameterArray(parameters));
    }
    for (const auto& [screenName, screenClass] : pending.ScreenQueue) {
        SendScreenView(screenName, screenClass);
    }
}

// Owns its copy of the event, so the storing action can move it into the queue.
void LogWithOneParameter(OneParameterEvent event) {
    Calls().CallOrKeep([&] { Send(event); }, [&](Pending& pending) { pending.EventQueue.push_back(std::move(event)); });
}

// The event's own parameters come first and the extras after them. Repeated names are not merged
// here: a level name among the extras follows the one already given.
void LogBuiltIn(EventType type, Parameters parameters, const Parameters& extras) {
    parameters.insert(parameters.end(), extras.begin(), extras.end());
    Calls().CallOrKeep(
        [&] { Analytics().LogEvent(EventWrapper(type).Name(), ToParameterArray(parameters)); },
        [&](Pending& pending) { pending.EventBuiltInQueue.emplace_back(EventWrapper(type), std::move(parameters)); });
}

} // namespace

void FirebaseAnalyticsWrapper::ListenForInit() {
    FirebaseAppWrapper::OnAvailable().Add(&Init);
}

void FirebaseAnalyticsWrapper::Init() {
    // Collection is turned on before the gate opens, so the replayed events are logged with it
    // enabled.
    Analytics().SetCollectionEnabled(true);
    Calls().Open(Flush);
}

void FirebaseAnalyticsWrapper::SetUserId(std::int64_t userId) {
    // The number waits and travels as text, so 42 and "42" are the same id.
    SetUserId(std::to_string(userId));
}

void FirebaseAnalyticsWrapper::SetUserId(const std::string& userId) {
    // Only the last id set during the wait is replayed. Setting an empty one then clears the id
    // that was waiting.
    Calls().CallOrKeep([&] { Analytics().SetUserId(userId); }, [&](Pending& pending) { pending._tempUserId = userId; });
}

void FirebaseAnalyticsWrapper::SetUserProperty(const std::string& name, const std::string& value) {
    Calls().CallOrKeep([&] { Analytics().SetUserProperty(name, value); },
                       [&](Pending& pending) { pending.UserPropertyQueue[name] = value; });
}

void FirebaseAnalyticsWrapper::LogEvent(const std::string& eventName) {
    Calls().CallOrKeep([&] { Analytics().LogEvent(eventName, {}); },
                       [&](Pending& pending) { pending.EventOnlyQueue.push_back(eventName); });
}

void FirebaseAnalyticsWrapper::LogEvent(const std::string& eventName, const std::string& parameterName,
                                        const std::optional<std::string>& value) {
    LogWithOneParameter({eventName, parameterName, value});
}

// Without this overload a string literal would pick the bool one, since a pointer converts to bool
// before it converts to a string class, and the event would carry 1. A null pointer becomes a
// missing value.
void FirebaseAnalyticsWrapper::LogEvent(const std::string& eventName, const std::string& parameterName,
                                        const char* value) {
    LogEvent(eventName, parameterName, value ? std::optional<std::string>(value) : std::nullopt);
}

void FirebaseAnalyticsWrapper::LogEvent(const std::string& eventName, const std::string& parameterName, bool value) {
    // The conditional yields an int, which picks the 32-bit overload and so ends up as a 64-bit 1
    // or 0.
    LogEvent(eventName, parameterName, value ? 1 : 0);
}

void FirebaseAnalyticsWrapper::LogEvent(const std::string& eventName, const std::string& parameterName,
                                        std::int32_t value) {
    // The explicit type picks the 64-bit overload, so whole numbers share one path and one stored
    // type.
    LogEvent(eventName, parameterName, std::int64_t{value});
}

void FirebaseAnalyticsWrapper::LogEvent(const std::string& eventName, const std::string& parameterName,
                                        std::int64_t value) {
    LogWithOneParameter({eventName, parameterName, value});
}

void FirebaseAnalyticsWrapper::LogEvent(const std::string& eventName, const std::string& parameterName, double value) {
    LogWithOneParameter({eventName, parameterName, value});
}

void FirebaseAnalyticsWrapper::LogEvent(const std::string& eventName, const Parameters& parameters) {
    // A waiting event keeps its parameters unconverted; ToParameterArray runs when the event is
    // sent.
    Calls().CallOrKeep([&] { Analytics().LogEvent(eventName, ToParameterArray(parameters)); },
                       [&](Pending& pending) { pending.EventParamQueue.emplace_back(eventName, parameters); });
}

// Becomes a list in the map's own order and then waits in the same queue as events logged with a
// list.
void FirebaseAnalyticsWrapper::LogEvent(const std::string& eventName, const Dictionary& parameters) {
    Parameters wrappers;
    for (const auto& [key, value] : parameters) {
        wrappers.emplace_back(key, value);
    }
    LogEvent(eventName, wrappers);
}

void FirebaseAnalyticsWrapper::LogEventLevelStart(const std::string& levelName, const Parameters& extras) {
    LogBuiltIn(EventType::LevelStart, {{ParameterType::LevelName, levelName}}, extras);
}

void FirebaseAnalyticsWrapper::LogEventLevelEnd(const std::string& levelName, const std::string& success,
                                                const Parameters& extras) {
    // Success is passed as the caller's text and is not checked or converted here.
    LogBuiltIn(EventType::LevelEnd, {{ParameterType::LevelName, levelName}, {ParameterType::Success, success}}, extras);
}

void FirebaseAnalyticsWrapper::LogEventShare(const std::string& contentType, const std::string& itemId,
                                             const Parameters& extras) {
    LogBuiltIn(EventType::Share, {{ParameterType::ContentType, contentType}, {ParameterType::ItemId, itemId}}, extras);
}

void FirebaseAnalyticsWrapper::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    // Screens have their own queue, replayed last, so a screen set before an event is still
    // reported after it if both had to wait.
    Calls().CallOrKeep([&] { SendScreenView(screenName, screenClass); },
                       [&](Pending& pending) { pending.ScreenQueue.emplace_back(screenName, screenClass); });
}

void FirebaseAnalyticsWrapper::SetAnalyticsCollectionEnabled(bool enabled) {
    // Goes straight to the service and leaves no trace in Pending, so a false set before readiness
    // is overridden by Init.
    Analytics().SetCollectionEnabled(enabled);
}

} // namespace Bramblewick::FirebaseWrapper
