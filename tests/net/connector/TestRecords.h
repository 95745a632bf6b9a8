/*
 * Supplies the records and requests that the connector tests share. Each record describes its
 * fields for the JSON code and first takes over those of its parent, and the requests carry a
 * static API entry with their address and queue options. Options a request leaves out keep their
 * defaults, so each variant shows the effect of what it sets.
 */
#pragma once

#include "net/connector/cache/TessaroCache.h"

namespace Bramblewick::TessaroConnector {

struct Note : Response {
    OptionalText text;
    std::int64_t number = 0;

    static void Describe(Fields<Note>& fields) {
        fields.Inherit<Response>().Add("text", &Note::text).Add("number", &Note::number);
    }
};

/// Base of the test requests, which differ only in their queue options.
struct Labelled : Request<Note> {
    std::string label;

    // The label is the one field added to those of the envelope. Note, the type argument of the
    // base, is not part of the request's own fields.
    static void Describe(Fields<Labelled>& fields) { fields.Inherit<RequestEnvelope>().Add("label", &Labelled::label); }
};

struct Plain : Labelled {
    static constexpr APIAttribute API{.uri = "game/common/plain"};
};
struct Open : Labelled {
    static constexpr APIAttribute API{.uri = "user/open", .requiresLogin = false};
};
struct Kept : Labelled {
    static constexpr APIAttribute API{.uri = "game/kept", .description = "Survives a restart", .persisted = true};
};
struct Aside : Labelled {
    static constexpr APIAttribute API{.uri = "userstate/aside", .queueId = "userstate"};
};
struct Unique : Labelled {
    static constexpr APIAttribute API{.uri = "game/unique", .allowDuplicate = false};
};

// R needs a default constructor and a label, as the requests above have.
template <class R>
R Make(std::string label) {
    R request;
    request.label = std::move(label);
    return request;
}

struct Room : Cached<Room> {
    static constexpr const char* ClassName = "Room";

    std::string id;
    std::string topic;
    std::shared_ptr<Room> annex;

    std::string CacheIdentifier() const override { return id; }
    // Passes the inner room through the cache as well, so a bare confirmation inside an answer is
    // replaced by the stored copy, or by null if there is none.
    void ExtraCache(TessaroCache& cache) override { annex = cache.DoCache(annex); }

    static void Describe(Fields<Room>& fields) {
        fields.Inherit<CachedResponse>().Add("id", &Room::id).Add("topic", &Room::topic).Add("annex", &Room::annex);
    }
};

struct ReadRoom : CacheableRequest<Room> {
    static constexpr APIAttribute API{.uri = "rooms/read"};
};

} // namespace Bramblewick::TessaroConnector
