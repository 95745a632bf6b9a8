#pragma once

#include "engine/async/Async.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// What the game needs of outside analytics, crash-report, messaging and attribution services. Main thread only.
/// Game code reaches the first three through the wrappers, which hold calls back until the services are ready.
namespace Bramblewick::Telemetry {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

std::string_view NameOf(DependencyStatus status);

/// What analytics, crash reports and messaging run on.
class IServiceApp {
public:
    virtual ~IServiceApp() = default;

    /// Calls back once, in a later frame.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
};

struct Parameter {
    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;
};

/// The names to which the analytics service gives a meaning of its own.
namespace PredefinedNames {
inline constexpr const char* EventShare = "share";
inline constexpr const char* EventLevelStart = "level_start";
inline constexpr const char* EventLevelEnd = "level_end";
inline constexpr const char* EventScreenView = "screen_view";
inline constexpr const char* ParameterContentType = "content_type";
inline constexpr const char* ParameterItemId = "item_id";
inline constexpr const char* ParameterLevelName = "level_name";
inline constexpr const char* ParameterSuccess = "success";
inline constexpr const char* ParameterScreenName = "screen_name";
inline constexpr const char* ParameterScreenClass = "screen_class";
} // namespace PredefinedNames

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

class ICrashReportService {
public:
    virtual ~ICrashReportService() = default;

    /// Leaves a breadcrumb for the next report.
    virtual void Log(const std::string& message) = 0;
    /// Reports an exception that the program survived.
    virtual void LogException(const std::exception_ptr& exception) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

struct TokenReceivedEventArgs {
    std::string Token;
};

struct PushMessage {
    OrderedMap<std::string, std::string> Data;
};

struct MessageReceivedEventArgs {
    PushMessage Message;
};

class IMessagingService;

/// An event of the messaging service, whose handlers get the sender and the arguments.
template <class Arguments>
class MessagingEvent : public Event<IMessagingService&, const Arguments&> {
public:
    /// Moves the other event's handlers behind this one's. Each can still be removed by its object and method.
    void TakeHandlersOf(MessagingEvent& other) {
        if (const auto handlers = other.Snapshot()) {
            for (const auto& handler : *handlers) {
                this->Append(handler);
            }
        }
        other.Clear();
    }
};

class IMessagingService {
public:
    virtual ~IMessagingService() = default;

    virtual MessagingEvent<TokenReceivedEventArgs>& TokenReceived() = 0;
    virtual MessagingEvent<MessageReceivedEventArgs>& MessageReceived() = 0;
    virtual Async<> SubscribeAsync(const std::string& topic) = 0;
    virtual Async<> UnsubscribeAsync(const std::string& topic) = 0;
};

enum class AttributionEnvironment { Sandbox, Production };

enum class AttributionLogLevel { Info, Suppress };

struct AttributionConfig {
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
    bool AllowSuppressLogLevel = false;
    AttributionLogLevel LogLevel = AttributionLogLevel::Info;
};

/// Tells which advertisement or link led to the installation.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void Start(const AttributionConfig& config) = 0;
};

/// The current runtime's services. All are the local back ends: nothing leaves the machine.
IServiceApp& App();
IAnalyticsService& Analytics();
ICrashReportService& CrashReports();
IMessagingService& Messaging();
IAttributionService& Attribution();

} // namespace Bramblewick::Telemetry
