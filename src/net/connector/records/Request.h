#pragma once

#include "net/connector/json/JsonSerializer.h"
#include "net/connector/json/KeyValue.h"
#include "net/connector/records/TrackVars.h"

#include <vector>

namespace Bramblewick::TessaroConnector {

/// How requests of one type are queued. Each request type declares its own as `static constexpr APIAttribute API`.
struct APIAttribute {
    /// Below the server's URL, without a leading slash.
    const char* uri;
    const char* description = nullptr;
    /// The request stays in the persistent store until it has a final outcome.
    bool persisted = false;
    bool requiresLogin = true;
    const char* queueId = "default";
    /// When false, the request is refused while an equal one waits in its queue.
    bool allowDuplicate = true;

    template <class R>
    static constexpr const APIAttribute& GetAttributeFromRequestType() {
        return R::API;
    }
};

struct OnlinePresenceBucketUpdate {
    OptionalText Namespace;
    std::int64_t ReferenceValue = 0;

    static void Describe(Fields<OnlinePresenceBucketUpdate>& fields);
};

struct ApplicationActivityStatus {
    int ActivityId = 0;
    std::optional<std::vector<OnlinePresenceBucketUpdate>> PresenceBucketUpdates;

    static void Describe(Fields<ApplicationActivityStatus>& fields);
};

/// Base of every answer.
struct Response {
    OptionalText status;

    Response() = default;
    Response(const Response&) = default;
    Response(Response&&) = default;
    Response& operator=(const Response&) = default;
    Response& operator=(Response&&) = default;
    virtual ~Response() = default;

    static void Describe(Fields<Response>& fields);
};

/// The members that every request carries. The executor fills all but `tracks`.
struct RequestEnvelope {
    std::int64_t userId = 0;
    int applicationId = 0;
    OptionalText applicationKey;
    OptionalText timestamp;
    OptionalText localTimestamp;
    OptionalText localTimeZone;
    OptionalText version;
    OptionalText session;
    OptionalText ticket;
    OptionalText platform;
    OptionalText locale;
    bool premium = false;
    OptionalText deviceModel;
    OptionalText osVersion;
    /// These three keep the builder's value when the executor has none.
    OptionalText advertisingId;
    OptionalText deviceId;
    OptionalText clientGeneratedId;
    std::optional<ApplicationActivityStatus> applicationActivityStatus;
    std::optional<std::vector<KeyValue>> tracks;

    /// Takes out any track with that key and appends the new one.
    RequestEnvelope& TrackVar(const std::string& key, TrackValue value);
    RequestEnvelope& TrackVars(const TessaroConnector::TrackVars& trackVars);
    void AddTrackVarsFromDictionary(const OrderedMap<std::string, TrackValue>& dic);
    /// The request's own track with that key wins.
    void AddGlobalTrackVar(const GlobalTrackVar& globalTrackVar);

    static void Describe(Fields<RequestEnvelope>& fields);
};

/// Base of a request that is answered by a `T`. A request type without members of its own needs no field table.
///
///     struct RequestReadUsers : Request<UserList> {
///         static constexpr APIAttribute API{.uri = "user/readUsers"};
///         std::vector<std::string> userIds;
///
///         static void Describe(Fields<RequestReadUsers>& fields) {
///             fields.Inherit<RequestEnvelope>().Add("userIds", &RequestReadUsers::userIds);
///         }
///     };
template <class T>
struct Request : RequestEnvelope {
    using Answer = T;
};

template <class R>
concept RequestRecord = std::derived_from<R, RequestEnvelope> && std::derived_from<typename R::Answer, Response> &&
                        std::same_as<decltype(R::API), const APIAttribute>;

/// Refers to a request of any type.
struct RequestView {
    template <RequestRecord R>
    RequestView(R& request) : Envelope(request), Record(request), _attribute(R::API) {}

    const APIAttribute& GetAttribute() const { return _attribute; }

    RequestEnvelope& Envelope;
    RecordView Record;

private:
    const APIAttribute& _attribute;
};

} // namespace Bramblewick::TessaroConnector
