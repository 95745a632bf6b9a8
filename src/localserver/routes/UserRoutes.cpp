/*
 * Takes a device from first contact to a session. `Identify` finds and `AutoRegister` finds or
 * creates the account of a device, both handing out a newly issued password; `Login` trades name
 * and password for a session, and the push id calls then work for the logged-in user. The first
 * three are open routes, because no session exists yet when they are sent.
 */
#include "localserver/routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Bramblewick::LocalServer {
namespace {

// Builds the part that the answers share. The device id and locale are echoed from the request,
// not read from the account.
Json SessionUser(const Account& account, const ApiCall& call) {
    return {{"status", "OK"},
            {"userId", account.Id},
            {"username", account.Username},
            {"deviceId", TextOf(call.Body, "deviceId")},
            {"locale", TextOf(call.Body, "locale")}};
}

// Issues a password on each call, for known accounts as well as new ones, so that the client has
// one to send to `Login`.
Json WithNewPassword(ServerState& state, const Account& account, const ApiCall& call) {
    Json user = SessionUser(account, call);
    user["password"] = state.Users.IssuePassword(account.Id);
    return user;
}

Json CallingUser(ServerState& state, const ApiCall& call) {
    Json user = SessionUser(state.Users.FindById(call.UserId).value(), call);
    user["session"] = TextOf(call.Body, "session");
    return user;
}

Json Identify(ServerState& state, const ApiCall& call) {
    Json users = Json::array();
    if (const auto account = state.Users.FindByDevice(TextOf(call.Body, "deviceId"))) {
        users.push_back({{"user", WithNewPassword(state, *account, call)}, {"wallets", Json::array()}});
    }
    // The list holds at most one user; for an unknown device it is empty and the status is still
    // OK.
    return {{"status", "OK"}, {"users", users}};
}

// A known device gets its account back, because the client may register while its identification is under way.
Json AutoRegister(ServerState& state, const ApiCall& call) {
    const std::string deviceId = TextOf(ObjectOf(call.Body, "user"), "deviceId");
    if (deviceId.empty()) {
        throw InvalidRequest("A registration needs a device id.");
    }
    const std::optional<Account> known = state.Users.FindByDevice(deviceId);
    const Account account = known ? *known : state.Users.Create(deviceId, state.Now());
    // The flag can only set the acceptance; a repeated registration without it leaves an earlier
    // one standing.
    if (FlagOf(call.Body, "acceptedTerms")) {
        state.Users.SetAcceptedTerms(account.Id, true);
    }
    return WithNewPassword(state, account, call);
}

Json Login(ServerState& state, const ApiCall& call) {
    const Json& credentials = ObjectOf(call.Body, "user");
    const std::optional<Account> account = state.Users.FindByName(TextOf(credentials, "username"));
    if (!account) {
        throw ApiError("unknown username", "No user has that name.");
    }
    if (!state.Users.HasPassword(account->Id, TextOf(credentials, "password"))) {
        throw ApiError("wrong password", "The password does not belong to that user.");
    }
    Json user = SessionUser(*account, call);
    // The session is what the calls added with `Api` must carry afterwards.
    user["session"] = state.Users.IssueSession(account->Id);
    return user;
}

Json RegisterPushId(ServerState& state, const ApiCall& call) {
    const Json& tokens = ObjectOf(call.Body, "user");
    const std::string messagingToken = TextOf(tokens, "firebaseToken");
    const std::string deviceToken = TextOf(tokens, "deviceToken");
    // `user_id` alone is the primary key, so a new registration replaces the user's previous
    // tokens. The values follow the column order of the table below.
    state.Db.Execute("INSERT OR REPLACE INTO push_ids VALUES(?, ?, ?)", {call.UserId, messagingToken, deviceToken});

    Json user = CallingUser(state, call);
    user["firebaseToken"] = messagingToken;
    user["deviceToken"] = deviceToken;
    return user;
}

Json UnregisterPushId(ServerState& state, const ApiCall& call) {
    // The token must match too: after registering A and then B, unregistering A deletes nothing
    // and B stays.
    state.Db.Execute("DELETE FROM push_ids WHERE user_id = ? AND messaging_token = ?",
                     {call.UserId, TextOf(ObjectOf(call.Body, "user"), "firebaseToken")});
    return CallingUser(state, call);
}

} // namespace

void AddUserRoutes(RouteTable& routes, ServerState& state) {
    state.Db.Script(R"(
        CREATE TABLE IF NOT EXISTS push_ids(
            user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
            messaging_token TEXT NOT NULL,
            device_token TEXT NOT NULL);
    )");
    routes.OpenApi("user/identify", std::bind_front(Identify, std::ref(state)));
    routes.OpenApi("user/autoRegister", std::bind_front(AutoRegister, std::ref(state)));
    routes.OpenApi("user/login", std::bind_front(Login, std::ref(state)));
    routes.Api("user/registerPushId", std::bind_front(RegisterPushId, std::ref(state)));
    routes.Api("user/unregisterPushId", std::bind_front(UnregisterPushId, std::ref(state)));
}

} // namespace Bramblewick::LocalServer
