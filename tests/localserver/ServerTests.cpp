/*
 * Talks to the local server over HTTP and checks its accounts, sessions, settings, events and
 * documents. A request is signed, compressed and encrypted by the fixture, posted, and its answer
 * decrypted in the reverse order; an answer with a message is an error record. Most tests register
 * a device, log in with the user they get back and pass that login on to later calls. Where an
 * answer is not enough, they look into the server's database. The last two tests cover the HTTP
 * host and the page routes alone.
 */
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "net/connector/wire/Encryption.h"
#include "support/engine/EngineTest.h"
#include "support/localserver/TestServer.h"

namespace Bramblewick::LocalServer {
namespace {

using namespace testing;
namespace Encryption = TessaroConnector::Encryption;

constexpr const char* Private = "private_client_read_write_type";
constexpr const char* Public = "public_client_read_write_type";
constexpr const char* ReadDocuments = "userstate/readUserStateBatched";
constexpr const char* WriteDocuments = "userstate/writeUserStateBatched";
// Sixteen bytes long; the server answers 400 to a vector as short as "short".
constexpr const char* Vector = "0123456789abcdef";

/// Speaks the wire format by hand, so that it can also get it wrong.
class ServerTest : public EngineTest {
protected:
    // Returns after the exchange has ended, so the calls of a test reach the server one after
    // another.
    HttpResponse Exchange(HttpRequest request) {
        const auto exchange = Http::Send(std::move(request));
        EXPECT_TRUE(WaitUntil([&] { return exchange->IsDone(); }));
        return exchange->Response();
    }

    // Sends the body exactly as it is given and the vector as hex in a header, so a test can make
    // either of them wrong.
    HttpResponse PostBytes(const std::string& uri, std::string body, const std::string& vector = Vector) {
        return Exchange({.Method = HttpMethod::Post,
                         .Url = _server.Url() + uri,
                         .Headers = {{"Content-Type", "application/json"},
                                     {"payload-session", Encryption::ByteArrayToHexString(vector)}},
                         .Body = std::move(body)});
    }

    // Compression comes before encryption. Open undoes the two in the opposite order.
    std::string Seal(const std::string& text) const {
        return Encryption::Encrypt(Encryption::CompressWithGzip(text), _settings.SharedKey, Vector);
    }

    Json Open(const HttpResponse& response) const {
        // The answer is encrypted with the vector that the request carried, so this works for
        // requests sent with the default one. Replies without an encrypted body, such as 400 and
        // 404, must not be passed in.
        Json answer = ParseJson(
            Encryption::ReadCompressedDataWithGzip(Encryption::Decrypt(response.Body, _settings.SharedKey, Vector)));
        // The status has to agree with the content: 500 when there is a message, otherwise 200.
        EXPECT_EQ(response.Status, answer.contains("message") ? 500 : 200);
        return answer;
    }

    std::string Signed(const std::string& uri, Json body) const {
        body["timestamp"] = "1234";
        // The ticket is the hash of the prefix, the last part of the URI, the session and the
        // timestamp. For user/login without a session that is the prefix followed by "login1234".
        // The URI and the session must therefore be final before this point, and a ticket made for
        // one method does not fit another.
        body["ticket"] = Text::ToLower(Encryption::sha1(_settings.SigningPrefix + Text::Split(uri, '/').back() +
                                                        body.value("session", "") + "1234"));
        return Seal(body.dump());
    }

    /// The answer or the error record. `as` is the answer of a login.
    Json Call(const std::string& uri, Json body, const Json& as = nullptr) {
        // The session goes into the body before signing, because the ticket covers it. Without a
        // login the request is signed with an empty session.
        if (!as.is_null()) {
            body["userId"] = as["userId"];
            body["session"] = as["session"];
        }
        return Open(PostBytes(uri, Signed(uri, std::move(body))));
    }

    Json Register(const std::string& deviceId, bool acceptedTerms = true) {
        return Call("user/autoRegister", {{"user", {{"deviceId", deviceId}}}, {"acceptedTerms", acceptedTerms}});
    }
    Json LogIn(const Json& user) { return Call("user/login", {{"user", user}}); }

    std::map<std::string, std::string> Properties(const Json& player) {
        std::map<std::string, std::string> properties;
        // The answer is declared in the loop header so that it lives as long as the properties
        // taken from it. If the call failed, the missing properties make at() throw.
        for (const Json answer = Call("game/common/settings", {}, player);
             const Json& property : answer.at("properties")) {
            properties[property["key"]] = property["value"];
        }
        return properties;
    }

    // The data is a text that itself holds JSON. A null namespace stands for the unnamed one, and
    // a request to read leaves the data null.
    static Json Document(const Json& owner, const char* type, const Json& space = nullptr, const Json& data = nullptr) {
        return {{"userStateData", data},
                {"requestedUserId", owner["userId"]},
                {"userStateType", type},
                {"userStateNamespace", space}};
    }
    Json Batch(const char* uri, const Json& as, const std::vector<Json>& documents) {
        return Call(uri, {{"requestBatch", documents}}, as);
    }

    const TessaroConnector::ConnectorSettings _settings = TessaroConnector::ConnectorSettings::Current();
    TestServer _server{DataFolder() / "server"};
};

TEST_F(ServerTest, ADeviceHasOneAccountAndEachNewPasswordOpensIt) {
    // An unknown device is not an error; the list of users is simply empty.
    EXPECT_EQ(Call("user/identify", {{"deviceId", "phone"}})["users"], Json::array());

    const Json registered = Register("phone");
    const Json identified = Call("user/identify", {{"deviceId", "phone"}})["users"];
    // Registering a known device again gives a new password for the same account. The earlier
    // passwords stay valid, so all three users below log in as one player.
    const Json registeredAgain = Register("phone");

    ASSERT_EQ(identified.size(), 1u);
    for (const Json& user : {registered, identified[0]["user"], registeredAgain}) {
        const Json player = LogIn(user);
        EXPECT_EQ(player["userId"], registered["userId"]);
        EXPECT_THAT(player["session"].get<std::string>(), Not(IsEmpty()));
    }
    EXPECT_NE(Register("tablet")["userId"], registered["userId"]);
    EXPECT_EQ(Register("")["message"], "invalid request");
}

TEST_F(ServerTest, OnlyTheFiveNewestPasswordsAndSessionsOfAnAccountOpenIt) {
    const Json other = LogIn(Register("tablet"));
    // One registration and five identifications make six passwords, and six logins follow. Five of
    // each are kept, so index 0 has dropped out and index 1 is the oldest that still works.
    std::vector<Json> users{Register("phone")};
    while (users.size() < 6) {
        users.push_back(Call("user/identify", {{"deviceId", "phone"}})["users"][0]["user"]);
    }
    std::vector<Json> players;
    while (players.size() < 6) {
        players.push_back(LogIn(users.back()));
    }

    EXPECT_EQ(LogIn(users[0])["message"], "wrong password");
    EXPECT_EQ(Call("game/common/settings", {}, players[0])["message"], "invalid session");
    // The tablet's session is older than all of the phone's, yet it lives on, because the limit
    // counts per account.
    for (const Json& player : {players[1], players[5], other}) {
        EXPECT_EQ(Call("game/common/settings", {}, player)["status"], "OK");
    }
    // This login creates one more session and pushes out players[1], so it has to come after the
    // check of that session.
    EXPECT_EQ(LogIn(users[1])["userId"], users[0]["userId"]);
    // Five passwords and five sessions remain in the same table, which makes ten.
    EXPECT_EQ(_server.Query("SELECT count(*) FROM secrets WHERE user_id = ?", {users[0]["userId"].get<std::int64_t>()})
                  .at(0)
                  .Integer(0),
              10);
}

TEST_F(ServerTest, ALoginIsRefusedInTheWordsThatTheClientKnows) {
    const Json user = Register("phone");
    const Json session = LogIn(user)["session"];

    // A session and another account's password are real secrets of the wrong kind, so they must
    // fail like an empty, a null or an invented one. The last is SQL that has to be treated as
    // plain text.
    for (const Json& password : {Json(""), Json(), session, Register("tablet")["password"], Json("' OR 1=1 --")}) {
        EXPECT_EQ(LogIn({{"username", user["username"]}, {"password", password}})["message"], "wrong password");
    }
    // With the accounts gone the same credentials fail for another reason, and the message tells
    // the two apart.
    _server.Wipe();
    EXPECT_EQ(LogIn(user)["message"], "unknown username");
}

TEST_F(ServerTest, SessionsSurviveARestartAndNoSecretIsStoredInTheClear) {
    const Json user = Register("a-device-id");
    const Json player = LogIn(user);
    // The server is stopped first, so that the file is read while nothing writes to it.
    _server.Stop();

    const std::string file = Files::Read(DataFolder() / "server/state" / Server::DatabaseName).value();
    // The user name is stored as plain text. Finding it shows that the search can find things in
    // this file, which gives the misses below their meaning.
    EXPECT_TRUE(Text::Contains(file, user["username"].get<std::string>()));
    for (const std::string secret : {user["password"], player["session"], Json("a-device-id")}) {
        EXPECT_FALSE(Text::Contains(file, secret)) << secret;
    }
    _server.Start();
    // The session was issued before the stop and needs no new login.
    EXPECT_EQ(Call("game/common/settings", {}, player)["status"], "OK");
}

TEST_F(ServerTest, BadRequestsAreRefusedAndTheServerLivesOn) {
    const Json player = LogIn(Register("phone"));
    const Json other = LogIn(Register("tablet"));
    const std::string uri = "game/common/settings";
    const std::string good = Signed(uri, {{"userId", player["userId"]}, {"session", player["session"]}});

    // The cases go deeper one step at a time: decrypting, unpacking, parsing, then the ticket,
    // then the session. The hundred thousand brackets must not exhaust the stack of a recursive
    // parser. The login ticket is well formed but signed for another method. The user id "one"
    // carries a correct ticket and still is no number, and the last case pairs one player with the
    // session of another.
    const std::pair<std::string, const char*> cases[] = {
        {"", "invalid request"},
        {good.substr(0, good.size() - 16), "invalid request"},
        {Encryption::Encrypt("{}", _settings.SharedKey, Vector), "invalid request"},
        {Seal("{"), "invalid request"},
        {Seal("[]"), "invalid request"},
        {Seal(std::string(100'000, '[')), "invalid request"},
        {Seal("{}"), "invalid ticket"},
        {Signed("user/login", player), "invalid ticket"},
        {Signed(uri, {{"userId", "one"}}), "invalid request"},
        {Signed(uri, {{"userId", player["userId"]}}), "invalid session"},
        {Signed(uri, {{"userId", player["userId"]}, {"session", other["session"]}}), "invalid session"},
    };
    for (const auto& [body, message] : cases) {
        EXPECT_EQ(Open(PostBytes(uri, body))["message"], message);
    }
    // These replies are judged by their status alone and are not opened. The third sends no method
    // and no body to a URI that exists for posts.
    EXPECT_EQ(PostBytes(uri, good, "short").Status, 400);
    EXPECT_EQ(PostBytes("no/such", Signed("no/such", {})).Status, 404);
    EXPECT_EQ(Exchange({.Url = _server.Url() + uri}).Status, 404);
    // The same bytes that were cut and misused above still succeed, so no earlier request has
    // harmed the server.
    EXPECT_EQ(PostBytes(uri, good).Status, 200);
}

TEST_F(ServerTest, SettingsCarryTheTimeTheFileAsItIsNowAndTheUsersOwnTermsState) {
    const Json player = LogIn(Register("phone"));
    _server.SetTime(1'700'000'000'123);
    // Set after the login and without a restart, so the settings must be read again for the
    // request. The value is parsed and written anew, which removes the space after the colon.
    _server.SetProperty("Greeting", R"({"text": "hi"})");

    EXPECT_EQ(Call("game/common/settings", {}, player)["timestamp"], 1'700'000'000'123);
    EXPECT_THAT(Properties(player), testing::AllOf(Contains(Pair("Greeting", R"({"text":"hi"})")),
                                                   Contains(Pair("HasAcceptedTerms", "true")),
                                                   Contains(testing::Key("CoreIdfaOptInConfig"))));
    // The flag comes from what this user registered with, not from the settings file that both
    // players share.
    EXPECT_EQ(Properties(LogIn(Register("tablet", false)))["HasAcceptedTerms"], "false");
}

TEST_F(ServerTest, ABrokenSettingsFileFailsTheRequestAndTheNextStart) {
    const Json player = LogIn(Register("phone"));
    // The running server notices the damage at the next request and keeps the details to itself,
    // while a start names the broken file.
    Files::Write(_server.ContentFolder() / "settings.json", "{");

    EXPECT_EQ(Call("game/common/settings", {}, player)["message"], "internal error");
    EXPECT_THAT([&] { _server.Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("settings.json")));
}

TEST_F(ServerTest, EventsAndPushIdsAreKeptPerUser) {
    const Json player = LogIn(Register("phone"));
    const std::int64_t userId = player["userId"];
    const auto column = [&](const char* sql) {
        std::vector<std::string> texts;
        std::ranges::transform(_server.Query(sql, {userId}), std::back_inserter(texts),
                               [](const Row& row) { return row.Text(0); });
        return texts;
    };

    // The tracks arrive as a list of keys and values and are stored as one object. End has neither
    // a time nor tracks, which become 0 and {}. In SQL a null would make the whole joined text
    // null, so the match also shows that no column is empty.
    Call("game/common/registerCustomEventBatch",
         ParseJson(R"({"batchedEvents":[{"name":"Ping","clientTimestamp":5,"tracks":[{"key":"a","value":"b"}]},)"
                   R"({"name":"End"}]})"),
         player);
    // The header names the columns of the lines and is not stored as a line itself.
    Call("game/common/events", {{"header", "ts,eventId"}, {"events", {"1,4009"}}}, player);
    EXPECT_THAT(column("SELECT name || client_timestamp || tracks FROM custom_events WHERE user_id = ? ORDER BY id"),
                ElementsAre(R"(Ping5{"a":"b"})", "End0{}"));
    EXPECT_THAT(column("SELECT line FROM interface_events WHERE user_id = ?"), ElementsAre("1,4009"));

    const char* tokens = "SELECT messaging_token FROM push_ids WHERE user_id = ?";
    // The second token replaces the first, so a user has one push id at a time.
    for (const char* token : {"old", "new"}) {
        EXPECT_EQ(Call("user/registerPushId", {{"user", {{"firebaseToken", token}}}}, player)["username"],
                  player["username"]);
    }
    EXPECT_THAT(column(tokens), ElementsAre("new"));
    Call("user/unregisterPushId", {{"user", {{"firebaseToken", "new"}}}}, player);
    EXPECT_THAT(column(tokens), IsEmpty());
}

TEST_F(ServerTest, DocumentsAreKeptPerTypeAndNamespaceAndStartEmpty) {
    const Json player = LogIn(Register("phone"));
    // The two documents share owner and type and differ in the namespace, so neither may overwrite
    // the other.
    const Json plain = Document(player, Private, nullptr, R"({"v":1})");
    const Json named = Document(player, Private, "misc", R"({"v":2})");
    Batch(WriteDocuments, player, {plain, named});

    const Json answer = Batch(ReadDocuments, player,
                              {Document(player, Private, "misc"), Document(player, Private), Document(player, Public)});

    // The answers come in the order of the request, not in that of the writing. The public
    // document was never written and reads as an empty object.
    EXPECT_EQ(answer["batchedResponse"], Json::array({named, plain, Document(player, Public, nullptr, "{}")}));
}

TEST_F(ServerTest, OthersReadOnlyPublicDocumentsAndARefusedBatchWritesNothing) {
    const Json owner = LogIn(Register("phone"));
    const Json stranger = LogIn(Register("tablet"));
    Batch(WriteDocuments, owner, {Document(owner, Public, nullptr, "1"), Document(owner, Private, nullptr, "2")});

    EXPECT_EQ(Batch(ReadDocuments, stranger, {Document(owner, Public)})["batchedResponse"][0]["userStateData"], "1");
    EXPECT_EQ(Batch(ReadDocuments, stranger, {Document(owner, Private)})["message"], "wrong user");
    EXPECT_EQ(Batch(ReadDocuments, stranger, {Document(owner, "private_client_only_read_write_type")})["message"],
              "wrong user");

    // The good document stands first in each batch, so it would be stored if documents were
    // written before the whole batch had been checked. The refused ones have a foreign owner, a
    // type that clients may not write, an unknown type, a dot in the namespace or data that is not
    // JSON.
    const Json fine = Document(stranger, Private, nullptr, "3");
    for (const Json& refused :
         {Document(owner, Public, nullptr, "3"), Document(owner, Private, nullptr, "3"),
          Document(stranger, "public_client_read_type", nullptr, "3"), Document(stranger, "other", nullptr, "3"),
          Document(stranger, Private, "a.b", "3"), Document(stranger, Private, nullptr, "{")}) {
        EXPECT_TRUE(Batch(WriteDocuments, stranger, {fine, refused}).contains("message")) << refused;
    }
    // The document itself is valid, but nine of them are too many for one batch.
    EXPECT_EQ(Batch(WriteDocuments, stranger, std::vector(9, fine))["message"], "invalid request");
    // The owner's two documents are all there is, so no 3 was left behind by a refused batch.
    EXPECT_EQ(_server.Query("SELECT group_concat(data) FROM documents").at(0).Text(0), "1,2");
}

TEST(HttpHostTest, APortInUseIsReported) {
    // Port 0 lets the system choose a free port. The first host stays alive and holds it while the
    // second tries the same number, which the error has to name.
    const HttpHost first(0, {});
    EXPECT_THAT([&] { HttpHost(first.Port(), {}); },
                ThrowsMessage<std::runtime_error>(HasSubstr(std::to_string(first.Port()))));
}

TEST(RouteTableTest, APageMatchesItsWholePathAndGetsTheGroups) {
    RouteTable routes;
    // The two groups are joined with a space and the parameter is added, which gives "en-us 12!"
    // below. The pattern must cover the whole path, so the same path with /more finds no page.
    routes.Page(R"(/help/([a-z-]+)/(\d+)\.json)", [](const HttpCall& call, const auto& groups) {
        return HttpReply{.Body = Text::Join(groups, " ") + call.Parameter("page")};
    });

    EXPECT_EQ(routes.ServePage({.Path = "/help/en-us/12.json", .Query = {{"page", "!"}}}).value().Body, "en-us 12!");
    EXPECT_FALSE(routes.ServePage({.Path = "/help/en-us/12.json/more"}));
}

} // namespace
} // namespace Bramblewick::LocalServer
