/*
 * Feeds outside data to the backend client in two ways: as bodies that go through the wire
 * decoders, and as record files on its disk. An input that is a JSON object also drives a whole
 * client, either as the server's answers or as the records found at launch. A scripted responder
 * takes the place of the server and encrypts each answer as the client expects. Bad data may be
 * refused or logged, but the client must still finish its work.
 */
#include "backend/core/facade/Fernhold.h"
#include "backend/core/persisted/PersistedData.h"
#include "backend/core/records/User.h"
#include "backend/core/time/TimeUtility.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/JsonMutator.h"
#include "fuzz/Standalone.h"
#include "game/startup/Launch.h"
#include "localserver/host/WireExchange.h"
#include "net/connector/Tessaro.h"
#include "net/connector/queue/BodyLog.h"
#include "net/connector/queue/QueueExecutor.h"
#include "net/connector/stores/FilePersistence.h"
#include "net/connector/wire/Encryption.h"
#include "support/backend/core/BackendTest.h"
#include "support/engine/ScriptedHttp.h"

namespace Bramblewick::Fuzz {
namespace {

using namespace FernholdApi;
using namespace TessaroConnector;

constexpr std::string_view ApiUrl = "http://127.0.0.1:1/api/";

const Bytes& Key() {
    return ConnectorSettings::Current().SharedKey;
}

// Requests and files use the shared salt as the vector. Answers pass in the one that came with the
// request.
Bytes Encrypted(ByteView bytes, ByteView vector = ConnectorSettings::Current().SharedSalt) {
    return Encryption::Encrypt(bytes, Key(), vector);
}

/// A record with a "message" is sent as an error.
Bramblewick::HttpResponse AnswerFrom(const Json& answers, const HttpRequest& request) {
    // The part of the URL after the API's root is the key, such as "user/login". A request without
    // an entry gets an empty object with status 200.
    const Json answer = answers.value(request.Url.substr(ApiUrl.size()), Json::object());
    // The client decrypts an answer with the vector it sent along, so the answer must be encrypted
    // with that one. The header has to be present, since the result of the search is used
    // unchecked.
    const auto vector = std::ranges::find(request.Headers, "payload-session", &HttpHeaders::value_type::first);
    return {.Status = answer.contains("message") ? 500 : 200,
            .Body = Encrypted(Encryption::CompressWithGzip(JsonText(answer)),
                              Encryption::StringToByteArray(vector->second))};
}

/// The game's backend client with all its modules.
class Client : public Standalone<EngineTest> {
public:
    /// Logs in, and then uses the settings, the server's clock and the event store.
    void RunAgainst(const Json& answers) {
        // The answers are copied into the responder, and it is in place before the launch sends
        // its first request.
        ScriptedHttp::Install()->Responder = std::bind_front(AnswerFrom, answers);
        Launch(std::string(ApiUrl), "BackendOnly");
        RunUntilIdle();
        // The jump in time and the loss and return of focus make the client go through its
        // handling of a pause. The second wait lets the requests that follow from it finish.
        Clock::Advance(TimeSpan::FromMinutes(31));
        Runtime::Current().OnFocusChanged.Raise(false);
        Runtime::Current().OnFocusChanged.Raise(true);
        RunUntilIdle();
        TimeUtility::GetCurrentLocalTime();
        // An answer or a record that makes no sense is reported as an exception.
        Forgive(LogLevel::Exception);
    }

private:
    void RunUntilIdle() {
        // A frame runs before the queue is looked at, so that work just begun can enter it.
        // Otherwise the queue could count as idle too early.
        RunFrame();
        const QueueExecutor& executor = *Fernhold::Instance()->QueueExecutor();
        // A stopped executor may still hold requests, so being stopped also counts as an end. A
        // queue that does neither in time fails the expectation.
        EXPECT_TRUE(RunUntil([&executor] { return executor.IsIdle() || executor.Stop; }));
    }
};

void DecodeAsAnswer(ByteView body) {
    try {
        Tessaro::DeserializeResponse<SessionUser>(Key(), ConnectorSettings::Current().SharedSalt, body);
        Tessaro::DeserializeErrorResponse(Key(), ConnectorSettings::Current().SharedSalt, body);
    } catch (const std::runtime_error&) {
        // The way in which a decoder refuses a body.
    }
}

void DecodeAsRequest(ByteView body) {
    const ConnectorSettings& settings = ConnectorSettings::Current();
    // Method, path and vector are well formed, which leaves the body as the thing to refuse.
    // Opening it must throw an ApiError; acceptance or another kind of exception is a fault.
    const LocalServer::HttpCall call{
        .Method = "POST",
        .Path = "/api/user/login",
        .Headers = {{"payload-session", Encryption::ByteArrayToHexString(settings.SharedSalt)}},
        .Body = Bytes(body)};
    EXPECT_THROW(LocalServer::WireExchange::Begin(call, settings).value().Open(), LocalServer::ApiError);
}

// The same account is given for both calls, so the user who is identified is also the one who logs
// in.
Json HealthyAnswers() {
    const Json account = Json::parse(ScriptedBackendTest::Account());
    return {{"user/identify", {{"users", Json::array({{{"user", account}}})}}}, {"user/login", account}};
}

} // namespace

void Wire(std::string_view input) {
    Client client;
    // Random bytes seldom survive decryption or unpacking. The raw input therefore tests the
    // decryption, the encrypted one the unpacking, and the compressed and encrypted one the
    // parsing.
    for (const Bytes& body : {Bytes(input), Encrypted(input), Encrypted(Encryption::CompressWithGzip(input))}) {
        DecodeAsAnswer(body);
        DecodeAsRequest(body);
    }
    BodyLog::ResolveEscapes(BodyLog::MaskSecrets(std::string(input)));
    if (const auto answers = AsJsonObject(input)) {
        client.RunAgainst(*answers);
    }
}

void RecordFiles(std::string_view input) {
    Client client;
    const std::filesystem::path folder = client.DataFolder() / FernholdFolder;
    FilePersistence store(folder, Key());
    // The plain input is a damaged file; the encrypted one decrypts properly and carries the input
    // on to the parser. Both are read as raw text and as a typed record.
    for (const Bytes& file : {Bytes(input), Encrypted(input)}) {
        Files::Write(folder / "record", file);
        store.GetRaw("record");
        store.Get<QueueExecutor::PersistedRequests>("record");
    }

    if (const auto records = AsJsonObject(input)) {
        for (const auto& [name, record] : records->items()) {
            // The names come from the input and become file names, so those that are no valid key
            // or too long for the file system are left out.
            if (RecordFolder::IsValidKey(name) && name.size() < NAME_MAX) {
                Files::Write(folder / name, Encrypted(JsonText(record)));
            }
        }
        // The records are on disk before the client launches and finds them. As the answers are in
        // order, the login must succeed whatever the records hold.
        client.RunAgainst(HealthyAnswers());
        EXPECT_TRUE(Fernhold::Instance()->IsLoggedIn());
    }
}

} // namespace Bramblewick::Fuzz
