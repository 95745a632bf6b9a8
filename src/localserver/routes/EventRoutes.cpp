/*
 * Stores the client's event batches, one row per event, in two tables. Custom events become a
 * name, a client timestamp and their tracks as JSON text, while interface events are kept as raw
 * lines beside the batch's header. An exception midway makes the transaction around the handler
 * drop the rows already inserted, so a batch is stored whole or not at all.
 */
#include "localserver/routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Bramblewick::LocalServer {
namespace {

// Flattens the list of pairs into one object, so [{"key": "level", "value": "3"}] becomes
// {"level": "3"}. When a key repeats, the last value wins.
Json TracksByKey(const Json& event) {
    Json tracks = Json::object();
    for (const Json& track : ListOf(event, "tracks")) {
        tracks[TextOf(track, "key")] = TextOf(track, "value");
    }
    return tracks;
}

Json RegisterCustomEvents(ServerState& state, const ApiCall& call) {
    for (const Json& event : ListOf(call.Body, "batchedEvents")) {
        state.Db.Execute(
            "INSERT INTO custom_events(user_id, received_at, name, client_timestamp, tracks) VALUES(?, ?, ?, ?, ?)",
            {call.UserId, state.Now(), TextOf(event, "name"), IntegerOf(event, "clientTimestamp"),
             TracksByKey(event).dump()});
    }
    return {{"status", "OK"}};
}

Json RegisterInterfaceEvents(ServerState& state, const ApiCall& call) {
    for (const Json& line : ListOf(call.Body, "events")) {
        if (!line.is_string()) {
            throw InvalidRequest("An interface event must be a line of text.");
        }
        // The header is repeated on each row, so a line can be read without the rest of its batch.
        state.Db.Execute("INSERT INTO interface_events(user_id, received_at, header, line) VALUES(?, ?, ?, ?)",
                         {call.UserId, state.Now(), TextOf(call.Body, "header"), line.get<std::string>()});
    }
    return {{"status", "OK"}};
}

} // namespace

void AddEventRoutes(RouteTable& routes, ServerState& state) {
    // `CarryOutDueRemovals` erases from both tables by `user_id`, so a renamed table or column
    // must be changed there too.
    state.Db.Script(R"(
        CREATE TABLE IF NOT EXISTS custom_events(
            id INTEGER PRIMARY KEY,
            user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
            received_at INTEGER NOT NULL,
            name TEXT NOT NULL,
            client_timestamp INTEGER NOT NULL,
            tracks TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS interface_events(
            id INTEGER PRIMARY KEY,
            user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
            received_at INTEGER NOT NULL,
            header TEXT NOT NULL,
            line TEXT NOT NULL);
    )");
    routes.Api("game/common/registerCustomEventBatch", std::bind_front(RegisterCustomEvents, std::ref(state)));
    routes.Api("game/common/events", std::bind_front(RegisterInterfaceEvents, std::ref(state)));
}

} // namespace Bramblewick::LocalServer
