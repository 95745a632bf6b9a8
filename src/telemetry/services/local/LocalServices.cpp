#include "telemetry/services/local/LocalServices.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"

namespace Bramblewick::Telemetry {

void LocalApp::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    _waiting.push_back(std::move(onChecked));
    if (_status) {
        Answer(*_status);
    }
}

void LocalApp::Answer(DependencyStatus status) {
    _status = status;
    for (auto& onChecked : std::exchange(_waiting, {})) {
        Runtime::Current().Post([onChecked = std::move(onChecked), status] { onChecked(status); });
    }
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    _journal.Record("SetCollectionEnabled", {{"enabled", Text::From(enabled)}});
}

void LocalAnalytics::SetUserId(const std::string& userId) {
    _journal.Record("SetUserId", {{"userId", userId}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    _journal.Record("SetUserProperty", {{"name", name}, {"value", value}});
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    _journal.Record("LogEvent", {{"name", name}}, parameters);
}

void LocalCrashReports::Log(const std::string& message) {
    _journal.Record("Log", {{"message", message}});
}

void LocalCrashReports::LogException(const std::exception_ptr& exception) {
    _journal.Record("LogException", {{"message", exception ? MessageOf(exception) : ""}});
}

void LocalCrashReports::SetUserId(const std::string& userId) {
    _journal.Record("SetUserId", {{"userId", userId}});
}

void LocalCrashReports::SetCustomKey(const std::string& key, const std::string& value) {
    _journal.Record("SetCustomKey", {{"key", key}, {"value", value}});
}

Async<> LocalMessaging::SubscribeAsync(const std::string& topic) {
    _journal.Record("Subscribe", {{"topic", topic}});
    return Async<>::Completed();
}

Async<> LocalMessaging::UnsubscribeAsync(const std::string& topic) {
    _journal.Record("Unsubscribe", {{"topic", topic}});
    return Async<>::Completed();
}

void LocalMessaging::DeliverToken(std::string token) {
    _tokenReceived.Raise(*this, {std::move(token)});
}

void LocalMessaging::DeliverMessage(PushMessage message) {
    _messageReceived.Raise(*this, {std::move(message)});
}

void LocalAttribution::Start(const AttributionConfig& config) {
    _config = config;
    _journal.Record("Start",
                    {{"environment", config.Environment == AttributionEnvironment::Sandbox ? "Sandbox" : "Production"},
                     {"allowSuppressLogLevel", Text::From(config.AllowSuppressLogLevel)},
                     {"logLevel", config.LogLevel == AttributionLogLevel::Info ? "Info" : "Suppress"}});
}

} // namespace Bramblewick::Telemetry
