/*
 * Drives the settings module, the server clock, the event batches and the exception reporter
 * through logins against a test server, then checks stored state or the request bodies that
 * arrived. The tests move Clock by hand, so that limits such as 30 minutes or 30 seconds can be
 * met exactly or passed by one. Settle has to run between an action and a look at its requests or
 * results. Restart begins a new run on the same stored data, which shows what survives without a
 * login.
 */
#include "backend/core/events/EventMethods.h"
#include "backend/core/events/TessaroExceptionHandler.h"
#include "backend/core/settings/CommonMethods.h"
#include "backend/core/settings/Setting.h"
#include "backend/core/time/TimeUtility.h"
#include "engine/core/Clock.h"
#include "engine/data/Assets.h"
#include "support/backend/core/BackendTest.h"

namespace Bramblewick::FernholdApi {
namespace {

using namespace testing;

using TessaroConnector::TrackVars;

constexpr const char* SettingsUri = "game/common/settings";
constexpr const char* BatchUri = "game/common/registerCustomEventBatch";

// Looks the module up on each call, so the same helper works before and after a Restart.
SettingsPersistedData& Stored() {
    return *BackendTest::Module<CommonMethods>().SettingsData();
}

void SetFocus(bool hasFocus) {
    Runtime::Current().OnFocusChanged.Raise(hasFocus);
}

using RemoteSettingsTest = LocalBackendTest;

// Boot without a login still shows 3, the value stored by the earlier run, although the server
// already holds 4. Only the login that follows brings 4 in.
TEST_F(RemoteSettingsTest, AChangeArrivesWithTheNextLoginOrAFocusAfterHalfAnHour) {
    Server.SetProperty("Lives", "3");
    LogIn();
    Server.SetProperty("Lives", "4");
    Restart();
    Boot();
    EXPECT_EQ(Stored().GetClientProperty("Lives", 1), 3);
    LogIn();
    EXPECT_EQ(Stored().GetClientProperty("Lives", 1), 4);

    Server.SetProperty("Lives", "5");
    // Subtracting the present age leaves the settings exactly 30 minutes old, however much time
    // the login took. The first focus at that age changes nothing; the second one, after Settle,
    // fetches the 5.
    Clock::Advance(TimeSpan::FromMinutes(30) - *Module<CommonMethods>().SettingsAge());
    SetFocus(true);
    Settle();
    EXPECT_EQ(Stored().GetClientProperty("Lives", 1), 4);
    SetFocus(true);
    Settle();
    EXPECT_EQ(Stored().GetClientProperty("Lives", 1), 5);
}

using SettingsTest = ScriptedBackendTest;

// Of two entries with the same key the first wins, so "Twice" reads 1, and keys are
// case-sensitive, so "twice" counts as missing. A stored zero can't be told from a missing value:
// the reader gets its default of 9.
TEST_F(SettingsTest, WhatIsMissingUnreadableNullOrZeroGivesTheReadersDefault) {
    ExpectError("Broken");
    Server.Once(SettingsUri, ScriptedReply::Record(R"({"properties": [{"key": "Twice", "value": "1"},
        {"key": "Twice", "value": "2"}, {"key": "Zero", "value": "0"}, {"key": "Null", "value": "null"},
        {"key": "Broken", "value": "{"}, {"key": "BrokenToo"}, {"key": "Pair", "value": "{\"key\": \"a\"}"}]})"));
    LogIn();
    EXPECT_EQ(Stored().GetClientProperty("Twice", 9), 1);
    for (const char* key : {"twice", "Zero", "Null", "Broken", "BrokenToo"}) {
        EXPECT_EQ(Stored().GetClientProperty(key, 9), 9) << key;
    }
    // Five lookups fall back to 9 but just two errors are expected, so falling back is not in
    // itself an error.
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(StartsWith("[CommonMethods] "), StartsWith("[CommonMethods] ")));
    // The default is not merged into a partly filled value: the result has the key "a" and none of
    // the default's "c".
    EXPECT_EQ(Stored().GetClientProperty("Pair", KeyValue{"b", "c"}), KeyValue{"a"});
}

// An answer that lacks the list and one with an empty list mean different things. Timestamp 1
// leaves Lives at 3, while timestamp 2 empties the stored properties, and both are announced to
// the subscriber.
TEST_F(SettingsTest, AnAnswerWithoutPropertiesKeepsThemAndAnEmptyListRemovesThem) {
    SetProperty("Lives", "3");
    LogIn();
    CommonMethods& common = Module<CommonMethods>();
    auto lives = FromJson<Setting<int>>(R"({"_key": "Lives", "_settingsData": "Fernhold/Settings"})");
    std::vector<std::int64_t> announced;
    const auto listening =
        common.OnSettingsUpdated().Subscribe([&](const SettingsData& data) { announced.push_back(data.Timestamp()); });

    Server.Once(SettingsUri, ScriptedReply::Record(R"({"timestamp": 1})"));
    ASSERT_TRUE(Resolves(common.RequestGetSettings()));
    EXPECT_THAT(lives.Get(), Pointee(3));
    Server.Once(SettingsUri, ScriptedReply::Record(R"({"timestamp": 2, "properties": []})"));
    ASSERT_TRUE(Resolves(common.RequestGetSettings()));
    EXPECT_FALSE(Stored().HasProperties());
    // The Setting goes on giving 3 after the stored list is gone, so removing a property on the
    // server does not reset a value that was already read.
    EXPECT_THAT(lives.Get(), Pointee(3));
    EXPECT_THAT(announced, ElementsAre(1, 2));
}

// The failed login leaves no successful fetch to measure an age from, so a focus one hour later
// sends nothing and the request count stays at 1.
TEST_F(SettingsTest, FocusRefreshesOnlyAfterASuccessButAlsoWhenTheClockWentBack) {
    ExpectError("FernholdRequestException");
    Server.Once(SettingsUri, ScriptedReply::Error("internal error"));
    LogIn();
    Clock::Advance(TimeSpan::FromHours(1));
    SetFocus(true);
    Settle();
    EXPECT_THAT(Server.Bodies(SettingsUri), SizeIs(1));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(StartsWith("[CommonMethods] ")));
    // With no server timestamp stored, the module reports the device clock instead.
    EXPECT_EQ(Module<CommonMethods>().Timestamp(), Clock::UtcNow().UnixMilliseconds());

    ASSERT_TRUE(Resolves(Module<CommonMethods>().RequestGetSettings()));
    // Setting the clock back makes the age negative, minus 31 minutes. A bare check for more than
    // 30 minutes would stay false until the clock caught up; the third request shows that this
    // case refreshes too.
    Clock::Set(Clock::UtcNow().AddMinutes(-31));
    SetFocus(true);
    Settle();
    EXPECT_THAT(Server.Bodies(SettingsUri), SizeIs(3));
}

// 1700000000000 ms is 2023-11-14T22:13:20Z, and the 90 seconds advanced make 22:14:50.
TEST_F(SettingsTest, TheServerClockRunsFromTheStoredTimestampWhateverTheDevicesDate) {
    Server.Once(SettingsUri, ScriptedReply::Record(R"({"timestamp": 1700000000000})"));
    LogIn();
    EXPECT_EQ(TimeUtility::GetCurrentGlobalMilliseconds(), 0);
    Clock::Advance(TimeSpan::FromSeconds(90));
    // Jumping the date to 2040 must not move server time, which follows elapsed time only. The
    // zone affects just the local reading, two hours later and without the Z.
    Clock::Set(DateTime(2040, 1, 1, DateTimeKind::Utc));
    Clock::SetZone("Europe/Oslo", TimeSpan::FromHours(2));
    EXPECT_EQ(TimeUtility::GetCurrentServerTime().ToIso(), "2023-11-14T22:14:50Z");
    EXPECT_EQ(TimeUtility::GetCurrentLocalTime().ToIso(), "2023-11-15T00:14:50");
    EXPECT_EQ(TimeUtility::Trim(TimeUtility::GetCurrentServerTime(), TimeSpan::TicksPerMinute).ToIso(),
              "2023-11-14T22:14:00Z");
}

using DurationTextTest = EngineTest;

TEST_F(DurationTextTest, EachUnitStartsJustAboveItsThreshold) {
    // Each boundary value still uses the smaller unit: 48 hours gives "48h 0m", 3600 seconds "60m
    // 0s" and 60 seconds "60s". A unit takes over only above its limit, as 49 hours does with "2
    // days".
    const std::pair<int, const char*> cases[]{
        {49 * 3600, "2 days"}, {48 * 3600, "48h 0m"}, {5400, "1h 30m"}, {3600, "60m 0s"},
        {90, "1m 30s"},        {60, "60s"},           {42, "42s"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeUtility::Format(TimeSpan::FromSeconds(seconds)), text);
    }
}

struct EventsTest : LocalBackendTest {
    static void Track(const std::string& name) { Module<EventMethods>().LogCustomEvent(name, TrackVars()); }

    /// One member of every event of every batch that arrived.
    std::vector<std::string> Received(const char* pointer) const {
        // Flattens the batches in order of arrival, so the result shows the order of events but
        // not where one batch ended. A member that is absent makes at() throw, which fails the
        // test.
        std::vector<std::string> values;
        for (const Json& batch : Server.Bodies(BatchUri)) {
            for (const Json& event : batch.at("batchedEvents")) {
                values.push_back(event.at(Json::json_pointer(pointer)));
            }
        }
        return values;
    }
};

// The first run ends before its events are sent. They arrive with the second run's batch, ahead of
// its own events and still under the first session's id.
TEST_F(EventsTest, EventsOfAShortRunArriveOnceInALaterOneWithTheirOwnSession) {
    // 3600 seconds is far more than the 62 this test advances, so the interval can't be what sends
    // these batches.
    Assets::Provide("Fernhold/EventMethods", R"({"type": "EventMethods", "_batchEventSendIntervalSeconds": 3600})");
    LogIn();
    Track("early");
    SetFocus(false);
    Restart();
    LogIn();
    Clock::Advance(TimeSpan::FromSeconds(31));
    Track("late");
    Settle();
    Clock::Advance(TimeSpan::FromSeconds(31));
    Track("last");
    Settle();

    ASSERT_THAT(Received("/name"),
                ElementsAre("AppSessionStart", "early", "AppSessionEnd", "AppSessionStart", "late", "last"));
    // The assertion above stops the test unless six events arrived, which keeps the indexes 0 and
    // 3 in range.
    const std::vector<std::string> sessions = Received("/tracks/0/value");
    EXPECT_THAT(sessions, ElementsAre(SizeIs(36), sessions[0], sessions[0], Ne(sessions[0]), sessions[3], sessions[3]));
    EXPECT_THAT(Server.Query("SELECT name FROM custom_events"), SizeIs(6));
}

// "first" goes out 31 seconds after the login. "held" comes exactly 30 seconds later and waits;
// one more second makes 31, and "due" takes it along in the second batch.
TEST_F(EventsTest, TheBatchLeavesOnlyAfterMoreThanThirtyWholeSeconds) {
    LogIn();
    Clock::Advance(TimeSpan::FromSeconds(31));
    Track("first");
    Clock::Advance(TimeSpan::FromSeconds(30));
    Track("held");
    Clock::Advance(TimeSpan::FromSeconds(1));
    // An event may not bring its own sessionId. The call throws and stores nothing, so "refused"
    // is absent from the batch that follows.
    EXPECT_THROW(Module<EventMethods>().LogCustomEvent("refused", TrackVars().Add("sessionId", "mine")),
                 std::invalid_argument);
    Track("due");
    Settle();
    EXPECT_THAT(Server.Bodies(BatchUri), SizeIs(2));
    EXPECT_THAT(Received("/name"), ElementsAre("AppSessionStart", "first", "held", "due"));
}

// The batch is due by time but nobody is logged in, so the event has to outlast the restart and
// then arrive exactly once.
TEST_F(EventsTest, ADueBatchStaysStoredWhileLoggedOut) {
    Boot();
    Settle();
    Clock::Advance(TimeSpan::FromSeconds(31));
    Track("before the terms");
    Restart();
    LogIn();
    Clock::Advance(TimeSpan::FromSeconds(31));
    Track("after");
    Settle();
    EXPECT_THAT(Received("/name"), Contains("before the terms").Times(1));
}

// An exception logged before any login must not create the Fernhold instance as a side effect, nor
// is it reported later: one report arrives in all.
TEST_F(EventsTest, AnExceptionArrivesAsOneLineOfFiveColumnsAndAnErrorDoesNot) {
    ExpectError("too early");
    ExpectError("only an error");
    ExpectError("a, b");
    SceneObject::Create("Reporter")->Add<TessaroExceptionHandler>();
    Log::Exception(std::runtime_error("too early"));
    EXPECT_FALSE(Fernhold::HasInstance());

    LogIn();
    const std::string now = std::to_string(Clock::UtcNow().UnixMilliseconds());
    Log::Error("only an error");
    Log::Write({LogLevel::Exception, "a, b", "x\ny"});
    Settle();
    const std::vector<Json> reports = Server.Bodies("game/common/events");
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0]["header"], "ts,eventId,screen,element,value");
    // Message and trace are joined without a separator. The comma becomes a full stop and the line
    // break a space, since either would break the row of five columns; the last two stay empty.
    EXPECT_EQ(reports[0]["events"], Json::array({now + ",4009,a. bx y,,"}));
}

} // namespace
} // namespace Bramblewick::FernholdApi
