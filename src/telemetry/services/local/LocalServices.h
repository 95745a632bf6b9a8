#pragma once

#include "telemetry/services/Services.h"
#include "telemetry/services/local/Journal.h"

#include <optional>

/// The back ends that only keep a journal. Each is reached as `Service<LocalApp>()` and so on.
namespace Bramblewick::Telemetry {

/// Finds everything available in the frame after it is asked, unless told otherwise.
class LocalApp : public IServiceApp {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;

    /// Leaves later checks unanswered until `Answer`.
    void DelayReadiness() { _status.reset(); }
    /// Answers waiting and later checks with this status, in the next frame.
    void Answer(DependencyStatus status);

private:
    std::optional<DependencyStatus> _status = DependencyStatus::Available;
    std::vector<std::function<void(DependencyStatus)>> _waiting;
};

class LocalAnalytics : public IAnalyticsService {
public:
    void SetCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

private:
    Journal _journal{"analytics"};
};

class LocalCrashReports : public ICrashReportService {
public:
    /// From now on the fault that ends the process is noted as the call "NativeFault", with its signal and the text
    /// of a native error, in the journal of the current data folder.
    static void WatchNativeFaults();

    void Log(const std::string& message) override;
    void LogException(const std::exception_ptr& exception) override;
    void SetUserId(const std::string& userId) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;

private:
    Journal _journal{"crash-reports"};
};

/// Nothing arrives by itself: tokens and messages are only those handed to it.
class LocalMessaging : public IMessagingService {
public:
    MessagingEvent<TokenReceivedEventArgs>& TokenReceived() override { return _tokenReceived; }
    MessagingEvent<MessageReceivedEventArgs>& MessageReceived() override { return _messageReceived; }
    Async<> SubscribeAsync(const std::string& topic) override;
    Async<> UnsubscribeAsync(const std::string& topic) override;

    /// These raise their event at once.
    void DeliverToken(std::string token);
    void DeliverMessage(PushMessage message);

private:
    Journal _journal{"messaging"};
    MessagingEvent<TokenReceivedEventArgs> _tokenReceived;
    MessagingEvent<MessageReceivedEventArgs> _messageReceived;
};

/// Keeps the app token out of its journal.
class LocalAttribution : public IAttributionService {
public:
    void Start(const AttributionConfig& config) override;

    /// None before `Start`.
    const std::optional<AttributionConfig>& Config() const { return _config; }

private:
    Journal _journal{"attribution"};
    std::optional<AttributionConfig> _config;
};

} // namespace Bramblewick::Telemetry
