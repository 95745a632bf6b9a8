/*
 * Drives push messages from raw key and value pairs down to the observable handlers and checks who
 * hears which path. A message passes through the receiver to a shared ClientPushHandler, which
 * calls its registered listeners; a handler registers there when it is made and leaves when it is
 * destroyed. The last two tests use handlers that answer a notification with a request to the
 * scripted server.
 */
#include "net/connector/TestRecords.h"
#include "net/connector/push/ClientPushReceiver.h"
#include "net/connector/push/RequestObservableHandler.h"
#include "support/net/connector/ConnectorTest.h"

namespace Bramblewick::TessaroConnector {
namespace {

using namespace testing;
using Listener = ClientPushHandler::GenericMessageListener<NotifyObservableMessage>;

class PushTest : public ConnectorTest {
protected:
    void Push(const std::string& path, const std::string& kind = "tessaro.client.push") {
        // The payload is JSON inside a string value. The path goes in unescaped, so it must hold
        // no quote or backslash.
        FirebaseClientPushReceiver(_pushes).OnFirebaseMessage(
            {{"tessaro.type", kind},
             {"tessaro.client.push.type", "NOTIFY_OBSERVABLE"},
             {"tessaro.client.push.payload", R"({"type":"NOTIFY_OBSERVABLE","observablePath":")" + path + R"("})"}});
    }

    void Watch(ObservableHandler& handler) {
        handler.NotfiyListeners.Add(&handler,
                                    [this](const ObservablePath& path) { _heard.push_back(path.ToString()); });
    }

    ClientPushHandler _pushes;
    std::vector<std::string> _heard;
};

TEST_F(PushTest, AHandlerHearsOnlyPathsUnderItsPrefix) {
    ObservableHandler handler(_pushes, ObservablePath::Of("chats", 17));
    // Having no prefix means hearing nothing, whereas the empty path used further down lets "a"
    // and "b" through.
    ObservableHandler withoutPrefix(_pushes, std::nullopt);
    Watch(handler);
    Watch(withoutPrefix);

    // Prefixes are compared by whole segments: "chats/170" starts with the same letters as
    // "chats/17" but lies outside it.
    for (const char* path : {"chats/17", "chats/17/new", "chats", "chats/18", "chats/170", "/chats/17"}) {
        Push(path);
    }
    Push("chats/17", "another service");

    EXPECT_THAT(_heard, ElementsAre("chats/17", "chats/17/new"));
}

TEST_F(PushTest, UnusableMessagesAreLoggedAndDropped) {
    ExpectError("has an invalid payload");
    Push("nobody");
    // Registered after the first push, so that "nobody" finds no listener while the payloads below
    // have one.
    const ObservableHandler handler(_pushes, ObservablePath());
    _pushes.ProcessMessage("OTHER", "{}");
    for (const char* payload : {"", "{", "null", "[]", "{}"}) {
        _pushes.ProcessMessage("NOTIFY_OBSERVABLE", payload);
    }

    EXPECT_THAT(
        Logged(LogLevel::Warning),
        ElementsAre(
            "got message=ClientPushMessage{Type=NOTIFY_OBSERVABLE} but no listeners are listening to that message",
            "processmessage failed, type=OTHER could not be parsed."));
    EXPECT_THAT(Logged(LogLevel::Error), SizeIs(5));
    EXPECT_THAT(Logged(LogLevel::Info), Not(Contains(StartsWith("sent message="))));
}

TEST_F(PushTest, AListenerMayThrowOrRemoveOthersDuringAPush) {
    ExpectError("on purpose");
    std::unique_ptr<ObservableHandler> doomed;
    // Registered first, it destroys the next listener in the middle of the push and then throws.
    // Neither may keep the last one from hearing "a".
    const Listener first = [&](auto&) {
        doomed.reset();
        throw std::runtime_error("on purpose");
    };
    _pushes.RegisterListener(first);
    doomed = std::make_unique<ObservableHandler>(_pushes, ObservablePath());
    ObservableHandler last(_pushes, ObservablePath());
    Watch(last);

    Push("a");
    // The 3 still include doomed, which this very push destroyed.
    EXPECT_EQ(Logged(LogLevel::Info).back(), "sent message=ClientPushMessage{Type=NOTIFY_OBSERVABLE} to 3 listeners");
    _pushes.DeregisterListener(first);
    Push("b");

    EXPECT_THAT(Logged(LogLevel::Info).back(), EndsWith("to 1 listeners"));
    EXPECT_THAT(_heard, ElementsAre("a", "b"));
}

TEST_F(PushTest, PausingSuspendsTheTimerAndStoppingSuspendsEverything) {
    ObservableHandler handler(_pushes, ObservablePath::Of("p"), 2.0f);
    Runtime::Current().AddFrameStep(FramePhase::Update, &handler, [&] { handler.Update(); });
    Watch(handler);

    // The push at 1.5 s restarts the count of 2 s, so at 3.4 s nothing more has been heard. The
    // timer then fires at about 3.5 s and reports the bare prefix "p"; without the restart it
    // would have fired at 2 s.
    RunSeconds(1.5f);
    Push("p/restarts the count");
    RunSeconds(1.9f);
    EXPECT_THAT(_heard, SizeIs(1));
    RunSeconds(0.2f);
    handler.Pause();
    // A paused handler still passes pushes on; it is the timer that stands still.
    Push("p/while paused");
    RunSeconds(5);
    handler.Unpause();
    handler.Stop();
    Push("p/while stopped");
    RunSeconds(5);
    EXPECT_THAT(_heard, ElementsAre("p/restarts the count", "p", "p/while paused"));

    handler.Start();
    // Starting again brings a notification within one frame, without any push.
    RunFrame();
    EXPECT_THAT(_heard, SizeIs(4));
    handler.Destroy();
    handler.Notify();
    EXPECT_THAT(_heard, SizeIs(4));
}

TEST_F(PushTest, ACachedHandlerSendsTheCacheKeysAndDeliversOnlyFreshAnswers) {
    LogIn();
    TessaroCache cache(_store);
    // The three functions build the request, take a fresh answer and find the cached entry whose
    // key is sent along.
    CachedRequestObservableHandler<ReadRoom> handler(
        *_executor, cache, _pushes, ObservablePath::Of("rooms"), [](auto&) { return ReadRoom(); },
        [&](const ObservablePath& path, auto room) { _heard.push_back(path.ToString() + ": " + room->topic); },
        [&] { return cache.GetCacheEntry<Room>(1); });
    for (const auto& reply :
         {ScriptedReply::Record(R"({"status":"OK","id":"1","topic":"tea","cacheKey":"k1","cacheTimestamp":"9"})"),
          ScriptedReply::Record(R"({"status":"CACHE_OK","id":"1"})"), ScriptedReply::Error("no"),
          ScriptedReply::Record(R"({"status":"OK","id":"1","topic":"jam"})")}) {
        _server.Once("rooms/read", reply);
        Push("rooms/1");
        // Waiting for the answer to a later request lets the read finish, so the next round meets
        // the cache this one left.
        Send(Plain());
    }

    EXPECT_THAT(_heard, ElementsAre("rooms/1: tea", "rooms/1: jam"));
    EXPECT_EQ(cache.GetCacheEntry<Room>(1)->topic, "jam");
    const auto bodies = _server.Bodies("rooms/read");
    // The first round found no entry to take a key from; the second sends what the first answer
    // brought.
    EXPECT_EQ(bodies.at(0)["cacheKey"], nullptr);
    EXPECT_EQ(bodies.at(1)["cacheKey"], "k1");
    EXPECT_EQ(bodies.at(1)["cacheTimestamp"], "9");
}

TEST_F(PushTest, ARequestHandlerRetriesOnceAndIsSilentOnceItIsGone) {
    auto handler = std::make_unique<RequestObservableHandler<Open>>(
        *_executor, _pushes, ObservablePath(), [](auto&) { return Open(); },
        [&](auto&, auto answer) { _heard.push_back(answer ? "answer" : "nothing"); });
    // The two drops use up the first attempt and its one retry, after which the receiver gets a
    // null answer.
    _server.Once("user/open", ScriptedReply::Drop());
    _server.Once("user/open", ScriptedReply::Drop());
    handler->Notify();
    ASSERT_TRUE(WaitUntil([&] { return !_heard.empty(); }));

    handler->Notify();
    handler.reset();
    Send(Open());

    EXPECT_THAT(_heard, ElementsAre("nothing"));
    // Two were dropped, the third was sent for the handler that is gone and goes unheard, and the
    // fourth is the one from Send.
    EXPECT_THAT(_server.Requests(), SizeIs(4));
}

} // namespace
} // namespace Bramblewick::TessaroConnector
