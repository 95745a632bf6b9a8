#include "net/connector/records/Request.h"

namespace Bramblewick::TessaroConnector {

void OnlinePresenceBucketUpdate::Describe(Fields<OnlinePresenceBucketUpdate>& fields) {
    fields.Add("namespace", &OnlinePresenceBucketUpdate::Namespace)
        .Add("referenceValue", &OnlinePresenceBucketUpdate::ReferenceValue);
}

void ApplicationActivityStatus::Describe(Fields<ApplicationActivityStatus>& fields) {
    fields.Add("activityId", &ApplicationActivityStatus::ActivityId)
        .Add("presenceBucketUpdates", &ApplicationActivityStatus::PresenceBucketUpdates);
}

void Response::Describe(Fields<Response>& fields) {
    fields.Add("status", &Response::status);
}

void RequestEnvelope::Describe(Fields<RequestEnvelope>& fields) {
    fields.Add("userId", &RequestEnvelope::userId)
        .Add("applicationId", &RequestEnvelope::applicationId)
        .Add("applicationKey", &RequestEnvelope::applicationKey)
        .Add("timestamp", &RequestEnvelope::timestamp)
        .Add("localTimestamp", &RequestEnvelope::localTimestamp)
        .Add("localTimeZone", &RequestEnvelope::localTimeZone)
        .Add("version", &RequestEnvelope::version)
        .Add("session", &RequestEnvelope::session)
        .Add("ticket", &RequestEnvelope::ticket)
        .Add("platform", &RequestEnvelope::platform)
        .Add("locale", &RequestEnvelope::locale)
        .Add("premium", &RequestEnvelope::premium)
        .Add("deviceModel", &RequestEnvelope::deviceModel)
        .Add("osVersion", &RequestEnvelope::osVersion)
        .Add("advertisingId", &RequestEnvelope::advertisingId)
        .Add("deviceId", &RequestEnvelope::deviceId)
        .Add("clientGeneratedId", &RequestEnvelope::clientGeneratedId)
        .Add("applicationActivityStatus", &RequestEnvelope::applicationActivityStatus)
        .Add("tracks", &RequestEnvelope::tracks);
}

RequestEnvelope& RequestEnvelope::TrackVar(const std::string& key, TrackValue value) {
    if (!tracks) {
        tracks.emplace();
    }
    std::erase_if(*tracks, [&](const KeyValue& track) { return track.key == key; });
    tracks->push_back({key, std::move(value.Value)});
    return *this;
}

RequestEnvelope& RequestEnvelope::TrackVars(const TessaroConnector::TrackVars& trackVars) {
    for (const auto& [key, value] : trackVars.BackingMap()) {
        TrackVar(key, value);
    }
    return *this;
}

void RequestEnvelope::AddTrackVarsFromDictionary(const OrderedMap<std::string, TrackValue>& dic) {
    for (const auto& [key, value] : dic) {
        TrackVar(key, value);
    }
}

void RequestEnvelope::AddGlobalTrackVar(const GlobalTrackVar& globalTrackVar) {
    const OptionalText value = globalTrackVar.Value();
    if (!tracks || std::ranges::count(*tracks, globalTrackVar.Key(), &KeyValue::key) == 0) {
        TrackVar(globalTrackVar.Key(), value);
    }
}

} // namespace Bramblewick::TessaroConnector
