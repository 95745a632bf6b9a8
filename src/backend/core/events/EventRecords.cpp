/*
 * Maps the members of the event records to the field names they are sent under, and stamps new
 * batch entries. The requests take over the fields of RequestEnvelope first and then add their
 * own.
 */
#include "backend/core/events/EventRecords.h"

#include "net/connector/Utils.h"

namespace Bramblewick::FernholdApi {

void BatchedEventData::Describe(Fields<BatchedEventData>& fields) {
    fields.Add("name", &BatchedEventData::name)
        .Add("value", &BatchedEventData::value)
        .Add("clientTimestamp", &BatchedEventData::clientTimestamp)
        .Add("tracks", &BatchedEventData::tracks);
}

void RequestRegisterBatchedCustomEvent::Describe(Fields<RequestRegisterBatchedCustomEvent>& fields) {
    fields.Inherit<RequestEnvelope>().Add("batchedEvents", &RequestRegisterBatchedCustomEvent::BatchedEvents);
}

void RequestRegisterEvents::Describe(Fields<RequestRegisterEvents>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("header", &RequestRegisterEvents::header)
        .Add("events", &RequestRegisterEvents::events);
}

void RequestRegisterCustomEvent::Describe(Fields<RequestRegisterCustomEvent>& fields) {
    fields.Inherit<RequestEnvelope>().Add("eventName", &RequestRegisterCustomEvent::eventName);
}

// The name and the tracks are moved out of the parameters, so a caller that passes temporaries
// pays for no copy. The value member keeps its default.
BatchedEventData::BatchedEventData(std::string eventName, std::vector<KeyValue> eventTracks)
    : name(std::move(eventName)),
      clientTimestamp(TessaroConnector::Utils::GetLocalEpochTimestamp()),
      tracks(std::move(eventTracks)) {}

} // namespace Bramblewick::FernholdApi
