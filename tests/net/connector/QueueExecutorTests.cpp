/*
 * Runs the connector's request queues from end to end: a request is queued on an executor, encoded
 * and sent to a scripted server or a mock, and its receiver notes the outcome. The tests hold the
 * queues to their rules of order, login, growing waits between attempts, storage across restarts
 * and the masking of secrets in the log. Work advances with frames or calls to Update, so a test
 * has to run or await them before it looks at the result.
 */
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "net/connector/ConnectorSettings.h"
#include "net/connector/TestRecords.h"
#include "net/connector/Utils.h"
#include "net/connector/http/MockHttpExecutor.h"
#include "net/connector/stores/MockFilePersistence.h"
#include "net/connector/wire/Encryption.h"
#include "support/engine/ScriptedHttp.h"
#include "support/net/connector/ConnectorTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Bramblewick::TessaroConnector {
namespace {

using namespace testing;

// No error and an error of another type both give an empty optional, because dynamic_cast yields
// null for either.
std::optional<ConnectorErrorReason> ReasonOf(const ErrorPtr& error) {
    const auto* connectorError = dynamic_cast<const ConnectorError*>(error.get());
    return connectorError ? std::optional(connectorError->Reason()) : std::nullopt;
}

std::string OutputOf(const std::string& command) {
    // The deleter is pclose, which also waits for the command to end.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output(4096, '\0');
    // The call blocks until the buffer is full or the command closes its output, so one read is
    // enough. Output beyond 4096 bytes is cut off.
    output.resize(std::fread(output.data(), 1, output.size(), pipe.get()));
    return output;
}

/// A port on loopback that nothing listens on and that nobody else is given until it is let go: its socket is bound but
/// never listens, so a connection to it is refused.
class ClosedPort {
public:
    ClosedPort() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The port stays zero, which makes the system pick a free one; getsockname then tells
        // which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("Cannot take a port on loopback");
        }
        _port = ntohs(address.sin_port);
    }
    // A copy would close the same descriptor a second time.
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    ~ClosedPort() { LetGo(); }

    [[nodiscard]] int Port() const { return _port; }
    // May be called more than once: the exchange leaves -1 behind, so the destructor closes
    // nothing after an explicit call.
    void LetGo() {
        if (_socket >= 0) {
            ::close(std::exchange(_socket, -1));
        }
    }

private:
    int _socket;
    int _port = 0;
};

// The helpers tell requests apart by a label, which travels in the request body to the server and,
// through the receiver, into `_received`.
class QueueExecutorTest : public ConnectorTest {
protected:
    /// Notes "LABEL" or "LABEL failed" in `_received` when the receiver is called.
    template <class R>
    void Enqueue(const std::string& label) {
        _executor->QueueRequest(Make<R>(label), Noting(label));
    }

    RequestReceiver<Note> Noting(const std::string& label) {
        // The label is captured by value because the receiver runs after this call has returned.
        return [this, label](auto, const ErrorPtr& error) { _received.push_back(error ? label + " failed" : label); };
    }

    [[nodiscard]] bool AwaitReceived(size_t count) {
        return WaitUntil([&] { return _received.size() >= count; });
    }

    [[nodiscard]] bool AwaitSent(size_t count) {
        return WaitUntil([&] { return _server.Requests().size() >= count; });
    }

    std::vector<std::string> SentLabels() const {
        std::vector<std::string> labels;
        for (const auto& request : _server.Requests()) {
            // A body without a label adds an empty string, so positions still match those in
            // Requests().
            labels.push_back(request.Body.value("label", ""));
        }
        return labels;
    }

    size_t StoredCount(std::int64_t userId = TestUserId) const {
        // The store has one entry per user, "persisted_requests2_7" for user 7. A missing entry
        // counts as no requests.
        const auto text = _store->GetRaw("persisted_requests2_" + std::to_string(userId));
        return text ? ParseJson(*text)["Requests"].size() : 0;
    }

    /// A stored purchase is on its way, and its user logs out before the answer comes.
    void LogOutWhileAPurchaseIsInFlight() {
        // The stalled answer is held back until Release is called.
        _server.Once("game/kept", ScriptedReply::Record("{}").Stalled());
        LogIn();
        Enqueue<Kept>("purchase");
        ASSERT_TRUE(AwaitSent(1));
        // The first argument, when true, drops the queues and the second clears the listeners;
        // here both are kept.
        _executor->Logout(false, false);
    }

    /// Lets the answer out, logs the buyer in again and tells how often the server got the purchase.
    size_t CopiesAfterTheAnswerAndALogin() {
        // The answer comes out first, so it meets whoever is logged in at that moment. If it left
        // a copy in the buyer's store, the login below would replay it and the count would be 2
        // instead of 1.
        _server.Release();
        // ASSERT_TRUE would not compile here, since it needs a function that returns void.
        EXPECT_TRUE(AwaitReceived(1));
        _executor->Logout(false, false);
        LogIn();
        EXPECT_TRUE(WaitUntil([&] { return _executor->IsIdle(); }));
        return _server.Bodies("game/kept").size();
    }

    std::vector<std::string> _received;
};

TEST_F(QueueExecutorTest, ARequestOffTheSocketDecodesWithStandardTools) {
    Clock::SetZone("Europe/Oslo", TimeSpan::FromHours(2));
    _executor->Version = "1.2";
    _executor->TimeZoneId = "Europe/Oslo";
    _executor->UserAgent = "Agent/1";
    _executor->DeviceId = "executor's";
    LogIn("s3ss");
    Plain request = Make<Plain>("blåbær");
    // Both members get the builder's value, but in the body the executor's DeviceId wins, while
    // advertisingId, which is not set on the executor here, stays.
    request.deviceId = request.advertisingId = "builder's";
    // One frame is added because the request is stamped when the next frame starts it.
    const std::int64_t sentAt = Clock::UtcNow().AddSeconds(FrameSeconds).UnixMilliseconds();
    Send(request);

    const LocalServer::HttpCall call = _server.Requests().at(0).Call;
    EXPECT_EQ(call.Path, "/api/game/common/plain");
    EXPECT_EQ(call.Header("content-type"), "application/json");
    EXPECT_EQ(call.Header("user-agent"), "Agent/1");
    EXPECT_EQ(call.Header("x-tessaro-gzip-compression"), "True");
    EXPECT_THAT(call.Header("payload-session"), MatchesRegex("[0-9A-F]{32}"));

    const ConnectorSettings& settings = ConnectorSettings::Current();
    Files::Write(DataFolder() / "body", call.Body);
    // Decoding with openssl and gzip keeps the check independent of the project's own codec. The
    // payload-session header carries this body's initialisation vector, 32 hex digits for 16
    // bytes.
    const std::string text = OutputOf(fmt::format("openssl enc -d -aes-256-cbc -K {0} -iv {1} -in '{2}/body' | gzip -d",
                                                  Encryption::ByteArrayToHexString(settings.SharedKey),
                                                  call.Header("payload-session"), DataFolder().string()));
    // The ticket is the SHA-1 of the prefix, the version, "plain", the session and the time stamp,
    // run together without separators. printf adds no newline, which would change the digest.
    const std::string ticket =
        OutputOf(fmt::format("printf {0}1.2plains3ss{1} | sha1sum", settings.SigningPrefix, sentAt));
    // Doubled braces stand for single ones in fmt. The local time stamp is two hours, 7,200,000
    // ms, ahead of UTC, and the ticket is cut to 40 digits because sha1sum prints a file name
    // after them.
    EXPECT_EQ(text, fmt::format("\xEF\xBB\xBF"
                                R"({{"userId":7,"applicationId":0,"applicationKey":"test-app","timestamp":"{0}",)"
                                R"("localTimestamp":"{1}","localTimeZone":"Europe/Oslo","version":"1.2",)"
                                R"("session":"s3ss","ticket":"{2}","platform":null,"locale":null,"premium":false,)"
                                R"("deviceModel":null,"osVersion":null,"advertisingId":"builder's",)"
                                R"("deviceId":"executor's","clientGeneratedId":null,)"
                                R"("applicationActivityStatus":{{"activityId":0,"presenceBucketUpdates":null}},)"
                                R"("tracks":null,"label":"blåbær"}})",
                                sentAt, sentAt + 7'200'000, ticket.substr(0, 40)));
}

TEST_F(QueueExecutorTest, EachKindOfAnswerHasItsOwnOutcomeAndTheQueueGoesOn) {
    ExpectError("An error occurred when deserializing a response body (user/open)");
    // Scripts one reply and waits for its outcome, so replies and requests stay in step.
    const auto answeredBy = [&](ScriptedReply reply) {
        _server.Once("user/open", std::move(reply));
        return Send(Open());
    };

    EXPECT_TRUE(Utils::IsServerError(answeredBy(ScriptedReply::Error("wrong user")).Error, "wrong user"));
    EXPECT_EQ(answeredBy(ScriptedReply::Status(500)).Error->Message(),
              ServerError("internal error", "Unknown server error; could not deserialize response body.").Message());
    EXPECT_EQ(answeredBy(ScriptedReply::Status(404)).Error->Message(), "invalid status code (404)");
    EXPECT_EQ(ReasonOf(answeredBy(ScriptedReply::Status(503)).Error), ConnectorErrorReason::InvalidHTTPStatusCode);
    EXPECT_EQ(ReasonOf(answeredBy(ScriptedReply::Garbage()).Error), ConnectorErrorReason::DeserializationError);
    // A body of null is valid JSON but no record, hence an error, while the bare 200 below counts
    // as an answer whose status is unset.
    EXPECT_EQ(ReasonOf(answeredBy(ScriptedReply::Record("null")).Error), ConnectorErrorReason::DeserializationError);
    EXPECT_THAT(answeredBy(ScriptedReply::Status(200)).Answer, Pointee(testing::Field(&Note::status, std::nullopt)));
    EXPECT_THAT(answeredBy(ScriptedReply::Record(R"({"text":"hi"})")).Answer,
                Pointee(testing::Field(&Note::text, "hi")));
    // Eight replies met eight requests, so none of these outcomes leads to another attempt.
    EXPECT_EQ(_server.Requests().size(), 8u);
}

TEST_F(QueueExecutorTest, RequestsThatNeedALoginWaitAndFollowInOrderWithTheNewSession) {
    // A user id without a session is no login: the Plain requests wait, while Open goes out with a
    // null session.
    _executor->UserId = TestUserId;
    Enqueue<Plain>("first");
    Enqueue<Plain>("second");
    Enqueue<Open>("open");
    ASSERT_TRUE(AwaitReceived(1));

    LogIn("fresh");
    // Put at the front after the login, "urgent" overtakes the two requests that the login
    // released.
    _executor->QueueRequestFirst(Make<Plain>("urgent"), Noting("urgent"));
    ASSERT_TRUE(AwaitReceived(4));

    EXPECT_THAT(SentLabels(), ElementsAre("open", "urgent", "first", "second"));
    const auto requests = _server.Requests();
    EXPECT_EQ(requests[0].Body["userId"], TestUserId);
    EXPECT_EQ(requests[0].Body["session"], nullptr);
    EXPECT_EQ(requests[0].Body["localTimeZone"], "UTC");
    // This is "first", queued before the login: the session is filled in when a request is sent,
    // not when it is queued.
    EXPECT_EQ(requests[2].Body["session"], "fresh");
}

TEST_F(QueueExecutorTest, AStalledQueueHoldsOnlyItsOwnRequestsBack) {
    _server.Once("game/common/plain", ScriptedReply::Record("{}").Stalled());
    LogIn();
    Enqueue<Plain>("stalled");
    Enqueue<Plain>("behind");
    ASSERT_TRUE(AwaitSent(1));

    // Aside has a queue of its own, so it is answered while the queue of the Plain requests stands
    // still.
    EXPECT_TRUE(Send(Make<Aside>("aside")).Answer);
    EXPECT_THAT(SentLabels(), ElementsAre("stalled", "aside"));
    // QueueSize includes the request in flight, whereas GetRequestsOut leaves out what has already
    // started.
    EXPECT_EQ(_executor->QueueSize(), 2);
    EXPECT_EQ(_executor->GetRequestsOut(), 1);

    _server.Release();
    ASSERT_TRUE(AwaitReceived(2));
    EXPECT_THAT(_received, ElementsAre("stalled", "behind"));
}

TEST_F(QueueExecutorTest, ARequestOutlastsAServerThatIsDownAndThenDropsTheConnection) {
    ClosedPort closed;
    const int port = closed.Port();
    Connect(fmt::format("http://127.0.0.1:{0}/api/", port));
    Enqueue<Open>("patient");
    ASSERT_TRUE(WaitUntil([&] { return Logged(LogLevel::Info).size() == 1; }));
    EXPECT_THAT(Logged(LogLevel::Info)[0], HasSubstr("/api/user/open): Failed to connect, retrying in 5 sec, reason="));

    // The server below can't bind the port until this socket has given it up.
    closed.LetGo();
    ScriptedServer server(port);
    server.Once("user/open", ScriptedReply::Drop());
    RunSeconds(5);
    ASSERT_TRUE(WaitUntil([&] { return Logged(LogLevel::Info).size() == 2; }));
    // The second wait is twice the first.
    RunSeconds(10);
    ASSERT_TRUE(AwaitReceived(1));
    RunSeconds(30);

    EXPECT_THAT(_received, ElementsAre("patient"));
    const auto requests = server.Requests();
    // There were three attempts, but the first met the closed port and never reached a server.
    ASSERT_EQ(requests.size(), 2u);
    // A new vector and a new ticket show that the body is encoded afresh for each attempt.
    EXPECT_NE(requests[0].Call.Header("payload-session"), requests[1].Call.Header("payload-session"));
    EXPECT_NE(requests[0].Body["ticket"], requests[1].Body["ticket"]);
}

TEST_F(QueueExecutorTest, BackOffDoublesUpToTwoMinutesAndOnlyAProperAnswerResetsIt) {
    // A quarter of a second is exact in binary, so the summed frame times bring no rounding error
    // into the whole seconds.
    constexpr float Step = 0.25f;
    constexpr int NoAnswer = 0;
    std::deque<int> statuses(40, NoAnswer);
    // Request "a" takes the 40 failures and the 404; "b" and "c" take one failure and one 200
    // each.
    statuses.insert(statuses.end(), {404, NoAnswer, 200, NoAnswer, 200});
    std::vector<int> wholeSecondsBetweenAttempts;
    double previous = 0;
    ScriptedHttp::Install()->Responder = [&](const HttpRequest&) {
        wholeSecondsBetweenAttempts.push_back(static_cast<int>(Time::Now() - std::exchange(previous, Time::Now())));
        const int status = statuses.front();
        statuses.pop_front();
        return Bramblewick::HttpResponse{.Status = status,
                                         .Error = status == NoAnswer ? OptionalText("down") : std::nullopt};
    };
    for (const char* label : {"a", "b", "c"}) {
        Enqueue<Open>(label);
    }
    // The expected waits add up to 155 + 35 * 120 + 120 + 5 = 4480 s, about 17,920 frames. The
    // limit of 30,000 leaves room and still ends a run that hangs.
    for (int frame = 0; frame < 30'000 && _received.size() < 3; ++frame) {
        RunFrame(Step);
    }

    // The waits double from 5 to 80 s, and the next would be 160 but is held at 120. The 404 ends
    // "a" without a reset, so "b" still waits 120 s after its failure; its 200 does reset, and "c"
    // waits 5 s. The later zeros are requests that start right after the one before them ended.
    std::vector<int> expected = {0, 5, 10, 20, 40, 80};
    expected.resize(41, 120);
    expected.insert(expected.end(), {0, 120, 0, 5});
    EXPECT_EQ(wholeSecondsBetweenAttempts, expected);
    EXPECT_THAT(_received, ElementsAre("a failed", "b", "c"));
}

TEST_F(QueueExecutorTest, LimitedRetriesEndInConnectionLostAndDropTheStoredCopy) {
    // Done and failed from the outset, this response makes each attempt fail at once.
    const auto failure = std::make_shared<MockHttpResponse>();
    failure->SetDone(true);
    failure->SetError(true);
    Connect("http://host/api/", std::make_shared<MockHttpExecutor>(failure));
    LogIn();
    ErrorPtr error;
    // The last argument allows a single retry; requests queued without it keep trying, as in the
    // tests above.
    _executor->QueueRequest(Kept(), [&](auto, const ErrorPtr& given) { error = given; }, true, 1);
    EXPECT_EQ(StoredCount(), 1u);

    // Two attempts 5 s apart fit into 6 s.
    ASSERT_TRUE(RunUntil([&] { return error != nullptr; }, 6));

    EXPECT_EQ(ReasonOf(error), ConnectorErrorReason::ConnectionLost);
    EXPECT_EQ(error->Message(), "max(default) (1) retries reached for http://host/api/game/kept, aborting!!");
    EXPECT_THAT(Logged(LogLevel::Info), ElementsAre("Request(default)(http://host/api/game/kept): Failed to connect, "
                                                    "retry attempts: 0 - Next retry in 5 seconds",
                                                    error->Message()));
    EXPECT_EQ(StoredCount(), 0u);
}

TEST_F(QueueExecutorTest, PersistedRequestsReplayOnceAfterARestartNewestFirst) {
    // With no network the requests stay unsent and remain in the store for the next start.
    _executor->IsNetworkReachable = [] { return false; };
    Enqueue<Kept>("before the login");
    LogIn();
    Enqueue<Kept>("b");
    Enqueue<Kept>("c");
    Enqueue<Plain>("not persisted");
    // This key lacks the 2 of the one in use, and its entry must be gone after the next login.
    _store->Put("persisted_requests_7", std::make_shared<int>());
    RunFrames(5);

    Restart();
    Enqueue<Plain>("waiting");
    LogIn("next");
    // Receivers don't survive a restart, so "waiting" alone is noted. It is last in line, which
    // means the replayed requests were sent before it.
    ASSERT_TRUE(AwaitReceived(1));
    EXPECT_THAT(SentLabels(), ElementsAre("c", "b", "before the login", "waiting"));
    EXPECT_EQ(_server.Requests()[0].Body["session"], "next");
    EXPECT_FALSE(_store->Contains("persisted_requests_7"));

    // The answered requests have left the store, so another start finds nothing to replay.
    Restart();
    LogIn();
    EXPECT_EQ(_executor->GetRequestsOut(), 0);
}

TEST_F(QueueExecutorTest, ASecondLoginDoesNotRepeatWhatIsRunningQueuedOrWaiting) {
    _server.Once("game/kept", ScriptedReply::Drop().Stalled());
    LogIn();
    Enqueue<Kept>("running");
    Enqueue<Kept>("queued");
    ASSERT_TRUE(AwaitSent(1));
    LogIn();
    // The one counted is "queued". A replay of the stored copies would have raised the number.
    EXPECT_EQ(_executor->GetRequestsOut(), 1);

    _executor->Logout(false, false);
    _server.Release();
    // The log line tells that the connection was dropped, after which "running" waits for another
    // attempt.
    ASSERT_TRUE(WaitUntil([&] { return !Logged(LogLevel::Info).empty(); }));
    LogIn();
    // Both requests wait again, once each, although the store holds them as well.
    EXPECT_EQ(_executor->GetRequestsOut(), 2);
    EXPECT_EQ(StoredCount(), 2u);
}

TEST_F(QueueExecutorTest, AStoredRequestAnsweredWhileLoggedOutLeavesTheStore) {
    LogOutWhileAPurchaseIsInFlight();
    EXPECT_EQ(CopiesAfterTheAnswerAndALogin(), 1u);
    EXPECT_EQ(StoredCount(), 0u);
}

TEST_F(QueueExecutorTest, AStoredRequestAnsweredAfterAnotherUserLoggedInLeavesItsOwnUsersStore) {
    constexpr std::int64_t OtherUserId = TestUserId + 1;
    LogOutWhileAPurchaseIsInFlight();
    // The answer now arrives under another user. The copy has to leave the store of the user who
    // queued it, and the one logged in must not get an entry.
    LogIn("other", OtherUserId);
    EXPECT_EQ(CopiesAfterTheAnswerAndALogin(), 1u);
    EXPECT_EQ(StoredCount(), 0u);
    EXPECT_FALSE(_store->Contains("persisted_requests2_" + std::to_string(OtherUserId)));
}

TEST_F(QueueExecutorTest, OnlyPersistedRequestsTouchTheStore) {
    const auto store = std::make_shared<MockFilePersistence>();
    const auto success = std::make_shared<MockHttpResponse>();
    success->SetDone(true);
    success->SetStatus(200);
    QueueExecutor executor("", "", store, std::make_shared<MockHttpExecutor>(success), Bytes(32, 'k'));
    executor.UserId = 12;
    executor.Session = "s";

    executor.QueueRequest(Plain(), Noting("plain"));
    // The first update starts the request and the second collects the answer, which the mock has
    // ready at once.
    executor.Update();
    executor.Update();
    EXPECT_THAT(_received, ElementsAre("plain"));
    // A request that isn't persisted doesn't even cause a read of the store.
    EXPECT_THAT(store->GetParams, IsEmpty());

    executor.QueueRequest(Kept());
    EXPECT_THAT(store->PutParams, ElementsAre(Key("persisted_requests2_12")));
}

TEST_F(QueueExecutorTest, ForceUpgradeStopsEverythingAndKeepsTheStoredCopy) {
    _server.Once("game/kept", ScriptedReply::Error("force upgrade"));
    int raised = 0;
    const Subscription subscription = _executor->ForceUpgradeReceivedEvent.Subscribe([&] { ++raised; });
    LogIn();
    Enqueue<Kept>("refused");
    Enqueue<Plain>("behind");
    ASSERT_TRUE(AwaitReceived(1));

    // Neither a later request nor one in another queue is sent once the server has demanded an
    // upgrade.
    Enqueue<Aside>("elsewhere");
    RunFrames(10);

    EXPECT_THAT(_received, ElementsAre("refused failed"));
    EXPECT_EQ(_executor->GetRequestsOut(), 2);
    EXPECT_EQ(raised, 1);
    // The refusal doesn't settle the request, so its copy stays in the store.
    EXPECT_EQ(StoredCount(), 1u);
}

TEST_F(QueueExecutorTest, ADuplicateIsRefusedOnlyWhileItsTwinWaits) {
    LogIn();
    Unique request = Make<Unique>("same");
    request.session = "secret";
    _executor->QueueRequest(request, Noting("first"));
    _executor->QueueRequest(request, Noting("refused"));
    Enqueue<Unique>("different");
    // One frame starts "first". From then on the same request no longer counts as waiting and may
    // be queued again.
    RunFrame();
    _executor->QueueRequest(request, Noting("after the start"));
    ASSERT_TRUE(AwaitReceived(3));

    // The refused duplicate leaves a warning in the log, but its receiver is not called.
    EXPECT_THAT(_received, ElementsAre("first", "different", "after the start"));
    EXPECT_THAT(
        Logged(LogLevel::Warning),
        ElementsAre(AllOf(StartsWith("Cannot queue duplicate request(game/unique):{"), Not(HasSubstr("secret")))));
}

TEST_F(QueueExecutorTest, ListenersOfTheTypeHearSuccessesEvenWhenOthersThrow) {
    ExpectError("An error occured when executing a request receiver (");
    ExpectError("An error occured when executing a request listener (");
    ExpectError("on purpose");
    const ResponseListener clearsListenersAndThrows = [&](auto, auto&) {
        // Clears the listeners in the middle of a delivery. The second listener still hears that
        // answer, but none after it.
        _executor->Logout(false, true);
        throw std::runtime_error("on purpose");
    };
    _executor->ListenToRequests(clearsListenersAndThrows, {typeid(Open)});
    _executor->ListenToRequests([&](auto, const Response& answer) { _received.push_back(*answer.status); },
                                {typeid(Open)});
    LogIn();
    // Neither listener is called for these two: the Open request fails, and Plain is not the type
    // they asked for.
    _server.Once("user/open", ScriptedReply::Error("no"));
    Send(Open());
    Send(Plain());
    EXPECT_THAT(_received, IsEmpty());

    _executor->QueueRequest(Open(), [](auto, auto&) { throw std::runtime_error("on purpose"); });
    // The listeners are gone by now, so "OK" is noted once although two Open requests succeeded.
    Send(Open());

    EXPECT_THAT(_received, ElementsAre("OK"));
}

TEST_F(QueueExecutorTest, AReceiverMayLogOutAndDropEveryQueue) {
    _server.Once("userstate/aside", ScriptedReply::Record("{}").Stalled());
    LogIn();
    _executor->QueueRequest(Plain(), [&](auto, auto&) {
        // The queues are emptied first, so the request queued on the next line survives and waits
        // for the login.
        _executor->Logout(true, false);
        Enqueue<Plain>("waits for the login");
    });
    Enqueue<Plain>("dropped");
    Enqueue<Aside>("in flight");
    ASSERT_TRUE(WaitUntil([&] { return _executor->IsLoggedOut(); }));
    // This answer arrives after its queue was dropped, so the receiver of "in flight" stays
    // silent.
    _server.Release();

    LogIn();
    ASSERT_TRUE(AwaitReceived(1));

    EXPECT_THAT(_received, ElementsAre("waits for the login"));
}

TEST_F(QueueExecutorTest, AJobThatCannotStartFailsItsReceiver) {
    ExpectError("needs a key of 32 bytes");
    QueueExecutor executor(_server.Url(), "", nullptr, HttpExecutorFactory::Create(), "too short");
    std::vector<std::optional<ConnectorErrorReason>> reasons;
    // The second round shows that a request which fails before it is sent doesn't block the next
    // one.
    for (int count = 0; count < 2; ++count) {
        executor.QueueRequest(Open(), [&](auto, const ErrorPtr& error) { reasons.push_back(ReasonOf(error)); });
        executor.Update();
    }

    EXPECT_THAT(reasons,
                ElementsAre(ConnectorErrorReason::SerializationError, ConnectorErrorReason::SerializationError));
}

TEST_F(QueueExecutorTest, TheActivityStatusIsFixedWhenARequestIsQueued) {
    _executor->UpdateApplicationActivity({.ActivityId = 1}, true);
    Enqueue<Plain>("earlier");
    LogIn();
    // The waiting request keeps the status 1 it was queued with, although 2 is set before it goes
    // out. This update also sends a request of its own.
    _executor->UpdateApplicationActivity({2, std::vector{OnlinePresenceBucketUpdate{"lobby", 5}}}, true);
    ASSERT_TRUE(AwaitSent(2));

    EXPECT_THAT(_server.Uris(), ElementsAre("game/common/plain", "user/updateOnlinePresence"));
    EXPECT_EQ(_server.Requests()[0].Body["applicationActivityStatus"]["activityId"], 1);
    EXPECT_EQ(_server.Requests()[1].Body["applicationActivityStatus"].dump(),
              R"({"activityId":2,"presenceBucketUpdates":[{"namespace":"lobby","referenceValue":5}]})");
}

// Has a queue of its own, so one update can start it alongside a request of the default queue.
struct EventBatch : Request<Response> {
    static constexpr APIAttribute API{.uri = "game/common/registerCustomEventBatch", .queueId = "events"};
};

TEST_F(QueueExecutorTest, ApplicationOneHasItsOwnCommonRequestsExceptForEvents) {
    const auto http = ScriptedHttp::Install();
    // For application number 1 the "common" part of the address becomes "vesket", except in the
    // event batch.
    QueueExecutor executor("base/", 1, nullptr, HttpExecutorFactory::Create(), Bytes(32, 'k'));
    executor.UserId = 1;
    executor.Session = "s";
    executor.QueueRequest(Plain());
    executor.QueueRequest(EventBatch());
    executor.Update();

    EXPECT_EQ(http->Exchanges.at(0)->Request().Url, "base/game/vesket/plain");
    EXPECT_EQ(http->Exchanges.at(1)->Request().Url, "base/game/common/registerCustomEventBatch");
}

TEST_F(QueueExecutorTest, LoggedBodiesShowEverythingButSecrets) {
    ExpectError(R"(invalid error body=gateway down {"password":"***"})");
    _executor->LogHTTPBodies = true;
    LogIn("hush");
    // The password holds an escaped quote: masking that stopped there would leave the second
    // "hush" in the log. The escapes in text are logged as the characters they stand for.
    _server.Once("game/common/plain",
                 ScriptedReply::Record(R"({"text":"\u00e5\ud83d\ude00\"",)"
                                       R"("a":[{"password" : "hush\"hush","tokenForBusiness":"hush"}]})"));
    _server.Once("game/common/plain", ScriptedReply::Error("wrong user"));
    // This body is not JSON as a whole, yet its password is masked in the log. The error handed to
    // the caller keeps the body as it came.
    _server.Once("game/common/plain", ScriptedReply::Status(500, R"(gateway down {"password":"hush"})"));

    Send(Plain());
    EXPECT_TRUE(Utils::IsServerError(Send(Plain()).Error, "wrong user"));
    EXPECT_THAT(Send(Plain()).Error->Message(),
                HasSubstr(R"(the response body was: gateway down {"password":"hush"})"));

    const std::string where = "(default)(" + _server.Url() + "game/common/plain):";
    const auto lines = Logged(LogLevel::Info);
    EXPECT_THAT(lines.at(0),
                AllOf(StartsWith("Request" + where + "{"), HasSubstr(R"("session":"***","ticket":"***")")));
    EXPECT_EQ(lines.at(1),
              "Received Response" + where + R"( {"text":"å😀"","a":[{"password" : "***","tokenForBusiness":"***"}]})");
    // An answer that carries an error is logged as a warning, not among the info lines checked
    // above.
    EXPECT_THAT(Logged(LogLevel::Warning),
                ElementsAre(AllOf(StartsWith("Received Response" + where), HasSubstr("wrong user"))));
}

} // namespace
} // namespace Bramblewick::TessaroConnector
