/*
 * Keeps each user's request for a data dump and for data removal, at most one row of each kind,
 * and lets time move them on. A dump's state is worked out from its age when it is read, and
 * removals that are due are carried out when the routes are added and before each privacy request.
 * `WithStatus` wraps the handlers, so a change is followed by reading both states back for the
 * answer.
 */
#include "localserver/routes/Routes.h"
#include "net/connector/wire/Encryption.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace Bramblewick::LocalServer {
namespace {

namespace Encryption = TessaroConnector::Encryption;
using std::chrono::milliseconds;

constexpr milliseconds DumpPreparation = std::chrono::minutes(1);
constexpr milliseconds DumpLifetime = std::chrono::days(7);
constexpr milliseconds RemovalGracePeriod = std::chrono::days(14);
constexpr std::size_t ArchivePasswordSize = 6;

// An age of 59,999 ms is PENDING and 60,000 ms is READY; from 604,800,000 ms, which is 7 days, the
// dump is EXPIRED.
const char* DumpState(milliseconds age) {
    if (age < DumpPreparation) {
        return "PENDING";
    }
    return age < DumpLifetime ? "READY" : "EXPIRED";
}

Json DumpStatus(ServerState& state, std::int64_t userId) {
    const auto dump =
        state.Db.QueryFirst("SELECT email, password, requested_at FROM data_dumps WHERE user_id = ?", {userId});
    if (!dump) {
        return nullptr;
    }
    Json status{{"userId", userId},
                {"email", dump->Text(0)},
                {"state", DumpState(milliseconds(state.Now() - dump->Integer(2)))}};
    // A pending or expired dump is reported without its password.
    if (status["state"] == "READY") {
        status["password"] = dump->Text(1);
    }
    return status;
}

// A row that is still here is pending, because `WithStatus` has `CarryOutDueRemovals` delete the
// due ones first.
Json RemovalStatus(ServerState& state, std::int64_t userId) {
    const auto removal =
        state.Db.QueryFirst("SELECT email, requested_at FROM data_removals WHERE user_id = ?", {userId});
    if (!removal) {
        return nullptr;
    }
    return {
        {"userId", userId}, {"state", "PENDING"}, {"email", removal->Text(0)}, {"timeCreated", removal->Integer(1)}};
}

// The bare account stays, so that the device can still log in.
void CarryOutDueRemovals(ServerState& state) {
    // A request becomes due 14 days, or 1,209,600,000 ms, after `requested_at`. This covers all
    // users, not just the caller.
    const std::int64_t dueSince = state.Now() - RemovalGracePeriod.count();
    for (const Row& removal : state.Db.Query("SELECT user_id FROM data_removals WHERE requested_at <= ?", {dueSince})) {
        // A new table of user data must be listed here, or its rows outlive the removal. The
        // request's own row goes too, so the removal is not repeated.
        for (const char* erase :
             {"DELETE FROM documents WHERE user_id = ?", "DELETE FROM custom_events WHERE user_id = ?",
              "DELETE FROM interface_events WHERE user_id = ?", "DELETE FROM push_ids WHERE user_id = ?",
              "DELETE FROM wallets WHERE user_id = ?", "DELETE FROM data_dumps WHERE user_id = ?",
              "DELETE FROM data_removals WHERE user_id = ?"}) {
            state.Db.Execute(erase, {removal.Integer(0)});
        }
    }
}

void RequestDataDump(ServerState& state, const ApiCall& call) {
    const std::string email = TextOf(call.Body, "email");
    if (email.find('@') == std::string::npos) {
        throw ApiError("email has an invalid format", "A data dump needs an address to go to.");
    }
    const std::string password = Encryption::ByteArrayToHexString(Encryption::SecuredRandom(ArchivePasswordSize));
    // Replacing the row restarts the clock and changes the password, so a new request makes a
    // ready dump PENDING again.
    state.Db.Execute("REPLACE INTO data_dumps(user_id, email, password, requested_at) VALUES(?, ?, ?, ?)",
                     {call.UserId, email, password, state.Now()});
}

// Asking again does not put the removal off.
void RequestDataRemoval(ServerState& state, const ApiCall& call) {
    // On conflict only the email changes: asked on day 0 and again on day 10, the removal is still
    // due on day 14.
    state.Db.Execute("INSERT INTO data_removals(user_id, email, requested_at) VALUES(?, ?, ?) "
                     "ON CONFLICT(user_id) DO UPDATE SET email = excluded.email",
                     {call.UserId, TextOf(call.Body, "email"), state.Now()});
}

void CancelDataRemoval(ServerState& state, const ApiCall& call) {
    state.Db.Execute("DELETE FROM data_removals WHERE user_id = ?", {call.UserId});
}

void AcceptTerms(ServerState& state, const ApiCall& call) {
    state.Users.SetAcceptedTerms(call.UserId, true);
}

/// Every privacy request is answered with the state of both of the user's requests.
RouteTable::ApiHandler WithStatus(ServerState& state, void (*change)(ServerState&, const ApiCall&)) {
    // Due removals go first, so a cancellation on day 15 comes too late. If `change` throws, the
    // rollback undoes these removals too, and they stay due for the next request. The handler
    // refers to `state`, which must outlive it.
    return [&state, change](const ApiCall& call) -> Json {
        CarryOutDueRemovals(state);
        change(state, call);
        return {{"status", "OK"},
                {"dataRequestStatus", DumpStatus(state, call.UserId)},
                {"dataRemovalStatus", RemovalStatus(state, call.UserId)}};
    };
}

} // namespace

void AddPrivacyRoutes(RouteTable& routes, ServerState& state) {
    state.Db.Script(R"(
        CREATE TABLE IF NOT EXISTS data_dumps(
            user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
            email TEXT NOT NULL,
            password TEXT NOT NULL,
            requested_at INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS data_removals(
            user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
            email TEXT NOT NULL,
            requested_at INTEGER NOT NULL);
    )");
    // No handler's transaction is open here, so this opens its own, which keeps a removal from
    // stopping halfway.
    state.Db.Transaction([&state] { CarryOutDueRemovals(state); });

    routes.Api("privacy/requestDataDump", WithStatus(state, RequestDataDump));
    routes.Api("privacy/requestDataRemoval", WithStatus(state, RequestDataRemoval));
    routes.Api("privacy/cancelDataRemoval", WithStatus(state, CancelDataRemoval));
    routes.Api("privacy/getPrivacyRequestStatus", WithStatus(state, [](ServerState&, const ApiCall&) {}));
    routes.Api("privacy/acceptTermsOfService", WithStatus(state, AcceptTerms));
}

} // namespace Bramblewick::LocalServer
