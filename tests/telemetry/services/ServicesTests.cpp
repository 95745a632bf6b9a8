/*
 * Checks how the Firebase wrappers behave before and after the dependency check, using local
 * services that write each call to a journal file. The fixture holds the check back, so calls made
 * through the wrappers wait; EndCheck() delivers the answer, and the waiting calls are then
 * replayed or, after a failure, never sent. CallsIn() reads a journal back as text, which makes
 * the order and form of the calls visible. The last tests use the local services directly and look
 * at the journal itself.
 */
#include "engine/platform/Files.h"
#include "engine/platform/NativeFaults.h"
#include "support/engine/EngineTest.h"
#include "support/telemetry/services/Journals.h"
#include "telemetry/services/StartUp.h"
#include "telemetry/services/local/LocalServices.h"
#include "telemetry/services/wrappers/CrashlyticsWrapper.h"
#include "telemetry/services/wrappers/FirebaseAnalyticsWrapper.h"
#include "telemetry/services/wrappers/FirebaseAppWrapper.h"
#include "telemetry/services/wrappers/FirebaseMessagingWrapper.h"

#include <gmock/gmock.h>

namespace Bramblewick::Telemetry {
namespace {

using namespace FirebaseWrapper;
using testing::ElementsAre;
using testing::HasSubstr;
using Events = FirebaseAnalyticsWrapper;

class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        // Must come before StartUp(): the check would otherwise be free to finish at once and
        // nothing would have to wait.
        Service<LocalApp>().DelayReadiness();
        StartUp();
        RunFrame();
    }

    void EndCheck(DependencyStatus status = DependencyStatus::Available) {
        Service<LocalApp>().Answer(status);
        // The answer takes effect in the next frame, so the replay has happened by the time this
        // returns.
        RunFrame();
    }
};

// Subscribes by object and method, the pair by which a handler is found again when it is removed.
// Logging in twice therefore adds two subscriptions, and one LogOut() takes away one of them.
struct PushListener : Living {
    void OnToken(IMessagingService&, const TokenReceivedEventArgs& arguments) { Heard.push_back(arguments.Token); }
    void OnMessage(IMessagingService&, const MessageReceivedEventArgs& arguments) {
        Heard.push_back(arguments.Message.Data.at("text"));
    }

    void LogIn() {
        FirebaseMessagingWrapper::OnMessageReceived().Add(this, &PushListener::OnMessage);
        FirebaseMessagingWrapper::OnTokenReceived().Add(this, &PushListener::OnToken);
    }
    void LogOut() {
        FirebaseMessagingWrapper::OnMessageReceived().Remove(this, &PushListener::OnMessage);
        FirebaseMessagingWrapper::OnTokenReceived().Remove(this, &PushListener::OnToken);
    }

    std::vector<std::string> Heard;
};

// Makes ten calls in an order unlike that of the replay, with SetUserId last, so a replay by kind
// can be told from one by time.
void MakeOneCallOfEachKind() {
    Events::SetCurrentScreen("board", "view");
    Events::LogEventLevelEnd("garden", "yes");
    Events::LogEventLevelStart("lane", {{"extra", 1.5}});
    Events::LogEventShare("link", "7");
    // The types are written differently: int, float and bool turn into text ("3", "0.1", "True"),
    // the 64-bit 120 stays a number, and an empty value becomes "". A single bool parameter, as in
    // the "flag" event below, becomes the number 1 instead.
    Events::LogEvent("Jovic: BoardToWorld", Events::Dictionary{{"level", 3},
                                                               {"coins", std::int64_t{120}},
                                                               {"name", "pie"},
                                                               {"flag", true},
                                                               {"share", 0.1F},
                                                               {"none", {}}});
    Events::LogEvent("bare");
    Events::LogEvent("flag", "p", true);
    Events::LogEvent("text", "p", "literal");
    Events::SetUserProperty("area", "2");
    Events::SetUserId(42);
}

TEST_F(ServicesTest, WaitingAnalyticsCallsReplayOnceKindByKindAndLaterOnesGoStraightThrough) {
    // While waiting, the user id and each property keep their last value. "area" still replays
    // ahead of "alpha", since setting it again does not move it from its first place. An event
    // whose parameter is nullopt is dropped.
    Events::SetUserId("replaced");
    Events::SetUserProperty("area", "replaced");
    Events::SetUserProperty("alpha", "1");
    Events::LogEvent("skipped", "p", std::nullopt);
    MakeOneCallOfEachKind();
    // The collection switch does not wait: it reaches the service before the check has ended.
    Events::SetAnalyticsCollectionEnabled(false);
    EXPECT_THAT(CallsIn("analytics"), ElementsAre("SetCollectionEnabled False"));

    EndCheck();
    std::vector<std::string> replayed = CallsIn("analytics");
    EXPECT_THAT(
        replayed,
        ElementsAre(
            "SetCollectionEnabled False", "SetCollectionEnabled True", "SetUserId 42", "SetUserProperty area 2",
            "SetUserProperty alpha 1", R"(LogEvent flag {"p":1})", R"(LogEvent text {"p":"literal"})", "LogEvent bare",
            R"(LogEvent Jovic: BoardToWorld {"level":"3","coins":120,"name":"pie","flag":"True","share":"0.1","none":""})",
            R"(LogEvent level_end {"level_name":"garden","success":"yes"})",
            R"(LogEvent level_start {"level_name":"lane","extra":1.5})",
            R"(LogEvent share {"content_type":"link","item_id":"7"})",
            R"(LogEvent screen_view {"screen_name":"board","screen_class":"view"})"));

    // Starts an empty journal, so the next reading holds just the direct calls. These must have
    // the same text as the replayed ones but keep the order in which they were made.
    Files::Delete(Journal::FileOf("analytics"));
    MakeOneCallOfEachKind();
    const std::vector<std::string> direct = CallsIn("analytics");
    ASSERT_EQ(direct.size(), 10U);
    EXPECT_THAT(direct, testing::IsSubsetOf(replayed));
    EXPECT_EQ(direct.back(), "SetUserId 42");
}

// The calls are made in the reverse of the replay order: messages come first, then exceptions, the
// user id and the keys. Of the two values for "area" the later one survives.
TEST_F(ServicesTest, WaitingCrashReportCallsReplayKindByKind) {
    CrashlyticsWrapper::SetCustomKey("area", "1");
    CrashlyticsWrapper::SetCustomKey("area", "2");
    CrashlyticsWrapper::SetUserId(42);
    CrashlyticsWrapper::LogException(std::make_exception_ptr(std::runtime_error("oops")));
    CrashlyticsWrapper::Log("crumb");
    EXPECT_THAT(CallsIn("crash-reports"), ElementsAre());

    EndCheck();
    CrashlyticsWrapper::Log("later");
    EXPECT_THAT(CallsIn("crash-reports"),
                ElementsAre("Log crumb", "LogException oops", "SetUserId 42", "SetCustomKey area 2", "Log later"));
    EXPECT_THAT(Logged(LogLevel::Info), ElementsAre("[FirebaseAppWrapper] Init", "[CrashlyticsWrapper] Init",
                                                    "[FirebaseMessagingWrapper] Init"));
}

TEST_F(ServicesTest, ABlankWaitingUserIdReachesOnlyAnalytics) {
    CrashlyticsWrapper::SetUserId("   ");
    Events::SetUserId("   ");
    EndCheck();
    EXPECT_THAT(CallsIn("crash-reports"), ElementsAre());
    EXPECT_THAT(CallsIn("analytics"), testing::Contains("SetUserId    "));
}

TEST_F(ServicesTest, ACallMadeDuringTheFlushIsNotLost) {
    Events::LogEvent("first");
    // The write hook serves as a way into the middle of the flush: it makes a new call at the
    // second write and returns false, so no write fails. User ids are replayed before events, so
    // this one arrives after its kind has had its turn and must still be sent.
    int writes = 0;
    Files::FailWritesWhere([&](const std::filesystem::path&) {
        if (++writes == 2) {
            Events::SetUserId(42);
        }
        return false;
    });
    EndCheck();
    EXPECT_THAT(CallsIn("analytics"), ElementsAre("SetCollectionEnabled True", "LogEvent first", "SetUserId 42"));
}

// Handlers added before the check have to move to the service as the same object and method, or
// LogOut() could not find them afterwards. "twice" hears the token two times, "hello" once after
// the first LogOut(), and nothing after the second. The token sent before the check ends reaches
// nobody.
TEST_F(ServicesTest, PushHandlersKeepTheirIdentityWhenTheyMoveToTheService) {
    PushListener left;
    PushListener twice;
    left.LogIn();
    twice.LogIn();
    twice.LogIn();
    left.LogOut();
    LocalMessaging& service = Service<LocalMessaging>();
    service.DeliverToken("too early");

    EndCheck();
    service.DeliverToken("token");
    twice.LogOut();
    service.DeliverMessage({{{"text", "hello"}}});
    twice.LogOut();
    service.DeliverMessage({{{"text", "too late"}}});
    left.LogIn();
    service.DeliverToken("fresh");

    EXPECT_THAT(twice.Heard, ElementsAre("token", "token", "hello"));
    EXPECT_THAT(left.Heard, ElementsAre("fresh"));
}

TEST_F(ServicesTest, ALateSubscriberRunsAtOnceAndAlone) {
    const Living owner;
    std::string calls;
    FirebaseAppWrapper::OnAvailable().Add(&owner, [&] { calls += "early "; });
    EndCheck();
    // The check has passed, so this handler runs inside Add(); the early one must not run a second
    // time.
    FirebaseAppWrapper::OnAvailable().Add(&owner, [&] { calls += "late"; });
    EXPECT_EQ(calls, "early late");
}

// The first answer is final: a later Available neither revives analytics nor logs again. Topic
// subscriptions do not depend on the check and still reach the messaging service.
TEST_F(ServicesTest, AFailedCheckIsLoggedOnceAndOnlyTopicsStillGetThrough) {
    ExpectError("Could not resolve");
    EndCheck(DependencyStatus::UnavailableOther);
    EndCheck();
    Events::LogEvent("never");
    EXPECT_TRUE(FirebaseMessagingWrapper::SubscribeAsync("news").IsDone());

    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre("[FirebaseAppWrapper] Could not resolve all Firebase dependencies: UnavailableOther"));
    EXPECT_THAT(CallsIn("analytics"), ElementsAre());
    EXPECT_THAT(CallsIn("messaging"), ElementsAre("Subscribe news"));
}

TEST_F(ServicesTest, AJournalStaysBoundedAndOutlastsBadTextAndAFullDisk) {
    // A million characters make the journal move on to new files, and the next record alone is as
    // long as a whole file may be. Even so, two files within the limit remain.
    for (int i = 0; i < 100; ++i) {
        CrashReports().Log(std::string(10'000, 'x'));
    }
    CrashReports().Log(std::string(Journal::MaxFileBytes, 'x'));
    Files::FailWritesWhere([](const std::filesystem::path&) { return true; });
    CrashReports().Log("lost");
    Files::FailWritesWhere({});
    // 0xFF is not valid UTF-8 and is read back as U+FFFD, while the newline survives. The record
    // also shows that the journal works again after the failed write.
    CrashReports().Log("a\n\xFF");

    const std::vector<std::filesystem::path> files = Files::List(DataFolder() / "telemetry");
    EXPECT_EQ(files.size(), 2U);
    for (const std::filesystem::path& file : files) {
        EXPECT_LE(file_size(file), Journal::MaxFileBytes);
    }
    EXPECT_EQ(CallsIn("crash-reports").back(), "Log a\n\uFFFD");
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("A telemetry record was lost")));
}

TEST_F(ServicesTest, AttributionRecordsItsConfigurationWithoutTheToken) {
    Attribution().Start({"secret", AttributionEnvironment::Production, true, AttributionLogLevel::Info});
    EXPECT_THAT(CallsIn("attribution"), ElementsAre("Start Production True Info"));
}

// EXPECT_EXIT runs the statement in a child process, so the fault record has to be on disk before
// SIGABRT ends it for the parent to read it here. The quotes and the newline in the text check
// that it is escaped in the journal and restored on reading.
TEST_F(ServicesTest, ANativeErrorEndsTheProcessAsAFaultAndTheCrashReportsKeepItsText) {
    CrashReports().Log("crumb");
    EXPECT_EXIT(NativeFaults::Raise("Native \"test\"\n"), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(CallsIn("crash-reports"), ElementsAre("Log crumb", "NativeFault SIGABRT Native \"test\"\n"));
    const std::string journal = Files::Read(Journal::FileOf("crash-reports")).value_or("");
    EXPECT_THAT(journal,
                testing::ContainsRegex(R"(\{"time":"[0-9]{4}-[01][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:[0-6][0-9]Z",)"
                                       R"("call":"NativeFault")"));
}

} // namespace
} // namespace Bramblewick::Telemetry
