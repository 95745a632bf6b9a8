/*
 * Records events and sends them to the server through the request queue. `LogEvent` queues a
 * request at once, while `LogCustomEvent` adds the session id and appends the event to a batch in
 * the persistent store. The batch is sent when an event is logged after the interval has passed
 * and the player is logged in. Session tracking is created in `Init`, so that must run before
 * `Start` and before any custom event.
 */
#include "backend/core/events/EventMethods.h"

#include "engine/core/Clock.h"

namespace Bramblewick::FernholdApi {
namespace {

// Whole seconds of the local clock; the division drops the fraction.
std::int64_t LocalSeconds() {
    return Clock::Now().Ticks() / TimeSpan::TicksPerSecond;
}

} // namespace

void EventRequests::LogEvent(int eventId, std::string_view screen, std::string_view element, std::string_view value) {
    RequestRegisterEvents request;
    // Names the columns of the row below, so both must keep the same order.
    request.header = "ts,eventId,screen,element,value";
    request.events = {
        fmt::format("{0},{1},{2},{3},{4}", Clock::UtcNow().UnixMilliseconds(), eventId, screen, element, value)};
    QueueExecutor->QueueRequest(std::move(request));
}

void EventRequests::LogCustomEvents(std::vector<BatchedEventData> batchedEvents) {
    RequestRegisterBatchedCustomEvent request;
    request.BatchedEvents = std::move(batchedEvents);
    QueueExecutor->QueueRequest(std::move(request));
}

void EventMethods::Describe(Fields<EventMethods>& fields) {
    fields.Add("_batchEventSendIntervalSeconds", &EventMethods::_batchEventSendIntervalSeconds);
}

void EventMethods::OnLoaded() {
    // The interval counts from loading, so the first event is not sent on its own right away.
    _lastBatchedSendSeconds = LocalSeconds();
}

void EventMethods::Init(const FernholdMethodsParams& parameters) {
    FernholdMethods::Init(parameters);
    _sessionTracking = SessionTracking(this);
}

void EventMethods::Start() {
    FernholdMethods::Start();
    _sessionTracking.StartSession();
}

void EventMethods::OnApplicationFocus(bool hasFocus) {
    _sessionTracking.TrackSession(hasFocus);
}

// Writes the session id into the caller's own `trackVars`, which still holds it after the call.
void EventMethods::LogCustomEvent(const std::string& eventName, TessaroConnector::TrackVars& trackVars) {
    AddRequiredVariables(trackVars);
    ProcessLogEvent(eventName, trackVars);
}

void EventMethods::LogEvent(int eventId, std::string_view screen, std::string_view element, std::string_view value) {
    Requests->LogEvent(eventId, screen, element, value);
}

void EventMethods::AddRequiredVariables(TessaroConnector::TrackVars& trackVars) const {
    trackVars.Add(_sessionTracking.SessionKey(), _sessionTracking.SessionId());
}

void EventMethods::ProcessLogEvent(const std::string& eventName, const TessaroConnector::TrackVars& trackVars) {
    std::vector<KeyValue> tracks;
    for (const auto& [key, value] : trackVars.BackingMap()) {
        tracks.push_back({key, value});
    }
    const std::shared_ptr<Batch> batch = GetCachedEvents();
    // The new event joins the batch before the decision, so it is either sent or stored along with
    // the rest.
    batch->emplace_back(eventName, std::move(tracks));

    // A request that waits for a login lives only in memory, so until then the store is the safer place.
    const std::int64_t now = LocalSeconds();
    // The comparison is strict: with an interval of 60 and a last send at 1000, an event at 1060
    // is stored and one at 1061 sends the batch.
    if (now - _lastBatchedSendSeconds > _batchEventSendIntervalSeconds && QueueExecutor->IsLoggedIn()) {
        // The request gets its own copy of the batch. The store is emptied only after the request
        // is queued, so an exception while queueing leaves the earlier stored events in place.
        Requests->LogCustomEvents(*batch);
        _lastBatchedSendSeconds = now;
        ClearCachedEvents();
    } else {
        PutCachedEvents(batch);
    }
}

// Never returns null: with nothing stored it gives a new, empty batch, which reaches the store
// only through `PutCachedEvents`.
std::shared_ptr<EventMethods::Batch> EventMethods::GetCachedEvents() const {
    const std::shared_ptr<Batch> stored = Persistence->Get<Batch>(GetBatchedEventsListKey());
    return stored ? stored : std::make_shared<Batch>();
}

void EventMethods::PutCachedEvents(std::shared_ptr<Batch> events) const {
    Persistence->Put(GetBatchedEventsListKey(), std::move(events));
}

void EventMethods::ClearCachedEvents() const {
    // Clearing stores an empty batch under the same key and does not remove the entry.
    PutCachedEvents(std::make_shared<Batch>());
}

} // namespace Bramblewick::FernholdApi
