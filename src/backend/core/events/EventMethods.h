#pragma once

#include "backend/core/events/EventRecords.h"
#include "backend/core/events/SessionTracking.h"
#include "backend/core/facade/FernholdMethods.h"
#include "backend/core/facade/FernholdRequests.h"

namespace Bramblewick::FernholdApi {

class EventRequests : public FernholdRequests {
public:
    using FernholdRequests::FernholdRequests;

    /// Queues one CSV line at once. Nothing is escaped: the caller takes out commas and line breaks.
    void LogEvent(int eventId, std::string_view screen, std::string_view element, std::string_view value);
    void LogCustomEvents(std::vector<BatchedEventData> batchedEvents);
};

/// Collects analytics events in a batch that survives restarts. There is no timer: the batch leaves with the first
/// event that comes, while logged in, more than the send interval after the previous send.
class EventMethods : public FernholdMethods<EventRequests> {
public:
    static void Describe(Fields<EventMethods>& fields);

    void Init(const FernholdMethodsParams& parameters) override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

    /// Adds "sessionId" to `trackVars`. Throws `std::invalid_argument`, and records nothing, if it is there already.
    void LogCustomEvent(const std::string& eventName, TessaroConnector::TrackVars& trackVars);
    void LogCustomEvent(const std::string& eventName, TessaroConnector::TrackVars&& trackVars) {
        LogCustomEvent(eventName, trackVars);
    }

    [[deprecated("Use LogCustomEvent instead.")]]
    void LogEvent(int eventId, std::string_view screen, std::string_view element, std::string_view value);

protected:
    void OnLoaded() override;

private:
    friend class SessionTracking;
    using Batch = std::vector<BatchedEventData>;

    static std::string GetBatchedEventsListKey() { return "batched_events_list"; }

    void AddRequiredVariables(TessaroConnector::TrackVars& trackVars) const;
    void ProcessLogEvent(const std::string& eventName, const TessaroConnector::TrackVars& trackVars);
    std::shared_ptr<Batch> GetCachedEvents() const;
    void PutCachedEvents(std::shared_ptr<Batch> events) const;
    void ClearCachedEvents() const;

    std::int64_t _batchEventSendIntervalSeconds = 30;
    /// On the local wall clock.
    std::int64_t _lastBatchedSendSeconds = 0;
    SessionTracking _sessionTracking;
};

} // namespace Bramblewick::FernholdApi
