/*
 * Exercises the chat module against scripted answers: starting threads, sending, read marks, the
 * cache and the automatic refresh. A test queues answers for an address with Answer or Refuse,
 * triggers a request by a call, a push or passing time, and then inspects what was sent and which
 * threads the module holds. A poll returns an overview of threads, and each one that is new or out
 * of date is then fetched on its own. Answers are used up in the order they were queued, so that
 * order must match the requests.
 */
#include "backend/social/chat/ChatMethods.h"
#include "engine/data/Assets.h"
#include "support/backend/social/SocialTest.h"

namespace Bramblewick::FernholdApi {
namespace {

using namespace testing;

class ChatTest : public SocialTest {
public:
    static constexpr const char* Poll = "chatthread/getAllMyChatThreads";
    static constexpr const char* Get = "chatthread/getChatThread";
    static constexpr const char* Begin = "chatthread/startNewChatThread";
    static constexpr const char* Say = "chatthread/sendMessageToThread";

    // A single thread stands here without a list around it. Its lastUpdated of 30 equals the time
    // in Thread, so after one fetch this overview finds the thread current.
    static constexpr const char* Overview = R"({"cacheKey": "all", "cacheTimestamp": "1", "chatThreadsStripped":
        {"chatThreadId": 5, "threadMemberUserIds": [7, 42], "type": "direct", "lastUpdated": 30}})";
    // Three messages count as unread: "a", "b" and "c". The seen mark on "mine" at 9 also covers
    // "old" at 5, which has no mark of its own.
    static constexpr const char* Thread = R"({"cacheKey": "five", "cacheTimestamp": "30", "chatThreadId": 5,
        "lastUpdate": 30, "type": "direct", "members": [7, 42], "messages": [
            {"message": "old", "senderUserId": 7, "timestamp": 5},
            {"message": "mine", "senderUserId": 42, "timestamp": 9, "seenByRequestingUser": true},
            {"message": "a", "senderUserId": 7, "timestamp": 10}, {"message": "b"}, {"message": "c"}]})";

    void Start() { LogIn({.Extra = {"Social/ChatMethods"}}); }
    static ChatMethods& Chat() { return Module<ChatMethods>(); }

    // Both answers have to be queued before the refresh, because the poll leads straight to a
    // fetch of thread 5.
    void StartWithOneThread() {
        Start();
        Answer(Poll, Overview);
        Answer(Get, Thread);
        Chat().RefreshAll();
        Settle();
    }

    // Runs many short frames so that timers can fire along the way. Steps of 0.25 are exact in
    // binary, so 61 seconds take exactly 244 frames without drift.
    void Wait(float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.25f) {
            RunFrame(0.25f);
        }
        Settle();
    }

    // Although the path names one thread, the module reacts by polling the overview, so tests
    // queue an answer for Poll before calling this.
    void Push() {
        Facade().ClientPushHandler()->ProcessMessage("NOTIFY_OBSERVABLE",
                                                     R"({"observablePath": "chats/chatThread/5"})");
        Settle();
    }
};

TEST_F(ChatTest, SendsWaitForTheThreadsIdAndKeepTheirOrder) {
    Start();
    Answer(Begin, R"({"chatThreadId": 5, "type": "server's", "members": 7})");
    Server.Always(Say, ScriptedReply::Record(Thread));

    // The thread can be used at once, before the server has given it an id. All three messages are
    // listed locally, the system one with sender -1, and the two later sends wait for the id.
    const ChatThreadPtr thread = Chat().StartNewChatThread(
        {.Recipients = {7}, .FirstMessage = "a", .TryFindExistingChatThread = true, .Type = "direct"});
    thread->SendMessage("b");
    const Promise<> last = thread->SendSystemMessage("c");
    EXPECT_THAT(thread->Messages(), ElementsAre(testing::Field(&ChatMessage::SenderUserId, UserId),
                                                testing::Field(&ChatMessage::SenderUserId, UserId),
                                                testing::Field(&ChatMessage::SenderUserId, -1)));
    EXPECT_TRUE(thread->MarkAsRead().IsResolved());
    EXPECT_THAT(Chat().GetChatThreadsWithUser(7), ElementsAre(thread));

    // Waiting for the last send is enough, since the sends go out one after the other.
    ASSERT_TRUE(Resolves(last));
    EXPECT_THAT(LastSent(Begin), IsJson(R"({"status": null, "cacheKey": null, "cacheTimestamp": null, "message": "a",
        "recipientUserIds": [7], "tryFindExistingThread": true, "system": false})"));
    EXPECT_THAT(Sent(Say), ElementsAre(IsJson(R"({"status": null, "cacheKey": null, "cacheTimestamp": null,
        "chatThreadId": 5, "message": "b", "system": false})"),
                                       IsJson(R"({"status": null, "cacheKey": null, "cacheTimestamp": null,
        "chatThreadId": 5, "message": "c", "system": true})")));
    // The server's answer replaces the local list: five messages from Thread, not the three
    // written here.
    EXPECT_THAT(thread->Messages(), SizeIs(5));
    EXPECT_EQ(thread->Type(), "direct");
    EXPECT_THAT(Chat().GetAllChatThreads(), ElementsAre(thread));
    // Asking by id gives the same object, so no second copy of the thread appears once its id is
    // known.
    EXPECT_EQ(Chat().GetChatThread({5}).Value(), thread);
}

TEST_F(ChatTest, AFailedStartRejectsWaitingAndLaterSends) {
    Start();
    Refuse(Begin);
    ExpectError("refused");
    const ChatThreadPtr thread = Chat().StartNewChatThread({.Recipients = {7}});

    // The waiting send fails with the reason the start failed, and nothing reaches the send
    // address. The thread itself stays in the list.
    EXPECT_THAT(RejectionOf(thread->SendMessage("waiting")), Optional(HasSubstr("refused")));
    EXPECT_TRUE(thread->SendMessage("later").IsRejected());
    EXPECT_THAT(Sent(Say), IsEmpty());
    EXPECT_THAT(Chat().GetAllChatThreads(), ElementsAre(thread));
}

// The restart shows that messages and the read mark come from storage, as they are checked before
// any new poll is answered.
TEST_F(ChatTest, ThreadsAndReadMarksComeBackFromTheCacheAfterARestart) {
    StartWithOneThread();
    EXPECT_EQ(Chat().GetUnreadMessages(), 3);
    EXPECT_EQ(Chat().GetUnreadMessages("direct"), 3);
    EXPECT_EQ(Chat().GetUnreadMessages("group"), 0);
    ASSERT_TRUE(Resolves(Chat().GetAllChatThreads().at(0)->MarkAsRead()));
    EXPECT_THAT(LastSent("chatthread/markThreadAsRead"), IsJson(R"({"chatThreadId": 5})"));

    Restart();
    Start();
    ASSERT_THAT(Chat().GetAllChatThreads(), SizeIs(1));
    EXPECT_EQ(Chat().GetAllChatThreads()[0]->Messages().at(2).Message, "a");
    EXPECT_EQ(Chat().GetUnreadMessages(), 0);

    // The poll sends the stored key and timestamp, and this answer confirms them. Nothing is
    // fetched again, so the single Get is still the one from the first run.
    Answer(Poll, R"({"status": "CACHE_OK"})");
    Wait(61);
    EXPECT_THAT(LastSent(Poll), IsJson(R"({"status": null, "cacheKey": "all", "cacheTimestamp": "1"})"));
    EXPECT_THAT(Chat().GetAllChatThreads(), SizeIs(1));
    EXPECT_THAT(Sent(Get), SizeIs(1));
}

TEST_F(ChatTest, AnOverviewRefreshesOnlyStaleThreadsAndDropsUnlistedOnes) {
    StartWithOneThread();
    int refreshes = 0;
    int created = 0;
    Chat().OnOverviewRefresh.Add(&Chat(), [&] { ++refreshes; });
    Chat().OnNewChatThreadCreated.Add(&Chat(), [&](const ChatThreadPtr&) { ++created; });

    // The overview is the one already known, so the poll causes no refresh event.
    Answer(Poll, Overview);
    Push();
    EXPECT_EQ(refreshes, 0);

    // Thread 5 moves from 30 to 31 and thread 6 is new, so both are fetched, in that order. The
    // first answer confirms the cached copy and the three unread messages stay. The second is
    // refused, yet thread 6 has already been announced as created.
    Answer(Poll, R"({"chatThreadsStripped": [{"chatThreadId": 5, "lastUpdated": 31}, {"chatThreadId": 6}]})");
    Answer(Get, R"({"status": "CACHE_OK", "chatThreadId": 5})");
    Refuse(Get);
    Push();
    EXPECT_THAT(Sent(Get).at(1),
                IsJson(R"({"status": null, "cacheKey": "five", "cacheTimestamp": "30", "chatThreadId": 5})"));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(Chat().GetUnreadMessages(), 3);

    Answer(Poll, Overview);
    Push();
    EXPECT_THAT(Chat().GetAllChatThreads(), SizeIs(1));
    // An overview without a list counts as an empty one, so all threads are dropped.
    Answer(Poll, "{}");
    Push();
    EXPECT_THAT(Chat().GetAllChatThreads(), IsEmpty());
}

// Resuming before a login has no effect. The login and the repeated OnLogin each poll once, but
// the push still reaches one listener, so the second login added no further subscription.
TEST_F(ChatTest, PausingStopsTheTimerButNotPushesAndANewLoginDoesNotDoubleThem) {
    Assets::Provide("Social/ChatMethods",
                    R"({"type": "ChatMethods", "refreshAtLogin": true, "automaticRefreshInterval": 900})");
    Boot({.Extra = {"Social/ChatMethods"}});
    Chat().ResumeAutomaticRefresh();
    EXPECT_FALSE(Chat().IsAutomaticRefreshEnabled());
    Start();
    Chat().OnLogin({});
    Settle();
    ASSERT_THAT(Sent(Poll), SizeIs(2));

    Chat().PauseAutomaticRefresh();
    Push();
    EXPECT_THAT(Logged(LogLevel::Info), Contains(EndsWith("to 1 listeners")));
    // One second more than the interval of 900. The count stays at 3, the third poll being the
    // push's, and resuming then polls without another wait.
    Wait(901);
    EXPECT_THAT(Sent(Poll), SizeIs(3));
    Chat().ResumeAutomaticRefresh();
    Settle();
    EXPECT_THAT(Sent(Poll), SizeIs(4));
}

// CACHE_OK is of no use when no copy is held, so the call rejects and leaves no empty thread
// behind. The failure isn't remembered: the next full answer gives the thread.
TEST_F(ChatTest, AConfirmedThreadThatIsNotStoredRejects) {
    Start();
    Answer(Get, R"({"status": "CACHE_OK", "chatThreadId": 5})");
    EXPECT_NE(RejectionOf(Chat().GetChatThread({5})), std::nullopt);
    EXPECT_THAT(Chat().GetAllChatThreads(), IsEmpty());

    Answer(Get, Thread);
    EXPECT_THAT(ValueOf(Chat().GetChatThread({5}))->Participants(), ElementsAre(7, 42));
}

} // namespace

} // namespace Bramblewick::FernholdApi
