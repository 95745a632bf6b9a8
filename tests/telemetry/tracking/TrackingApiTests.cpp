/*
 * Follows tracking events from the TrackingApi calls to the text that is sent, including the
 * remote settings that can switch an event off. Fetch() publishes a settings text and requests it,
 * which is how a change reaches the tracking code. Sent() gives the events since its last reading,
 * so each check sees just its own.
 */
#include "backend/core/settings/CommonMethods.h"
#include "support/telemetry/tracking/TrackingTest.h"

namespace Bramblewick::Jov::Core::Tracking {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class TrackingApiTest : public TrackingTest {
protected:
    void Fetch(const std::string& trackingSettings) {
        SetProperty("TrackingSettings", trackingSettings);
        // A failed ASSERT leaves Fetch() but not the test that called it.
        ASSERT_TRUE(Resolves(Module<FernholdApi::CommonMethods>().RequestGetSettings()));
    }

    std::vector<std::string> SentOfPingAndJovic() {
        // One event that the tests switch off and one that they leave alone, so a switch that hits
        // too much is noticed.
        TrackingApi::TrackPing(30);
        TrackingApi::TrackJovic("TaskComplete");
        return Sent();
    }
};

TEST_F(TrackingApiTest, EventsCarryTheSituationOfTheirMomentInAFixedOrder) {
    StartTracking();
    TrackingApi::TrackTutorial_step_entered();
    TrackingApi::TrackPing(30);
    TrackingApi::TrackEconomy_engagement("AdForEnergy", false);
    TrackingApi::TrackShowAd("videos", true);
    // Changed between two events: the earlier ones must still show a balance of 4 and the last one
    // -40, as the values are read when an event is tracked.
    Situation->Coins = -40;
    TrackingApi::TrackJovic("BoardToWorld");

    // The situation holds a different number for each value, so two swapped parameters would show.
    // Jovic puts progression before core_level and so cannot share this text.
    const std::string player =
        " tutorial_step_1=1 core_level=2 progression=3 primary_currency_balance=4 energy_currency_balance=5";
    const std::string fill = " merge_board_fillrate=6";
    const std::string version = " jovic_track_ver=1.02";
    EXPECT_THAT(Sent(),
                ElementsAre("Tutorial_step_entered tutorial_step_name=Welcome" + player + fill + version,
                            "Ping" + player + " interval=30" + fill + version,
                            "Economy_engagement type_of_spend=AdForEnergy" + player + fill + " success=False" + version,
                            "ShowAd ad_class=videos generated_rev=True" + player + fill + version,
                            "Jovic type_of_jovic=BoardToWorld tutorial_step_1=1 progression=3 core_level=2 "
                            "primary_currency_balance=-40 energy_currency_balance=5" +
                                fill + version));
}

TEST_F(TrackingApiTest, InvalidEventsAreSentTagged) {
    StartTracking();
    // The capital letter breaks the rule for ad_class, which accepts "videos". The event is still
    // sent, with the name of the broken variable added at the end.
    TrackingApi::TrackShowAd("Videos", true);
    EXPECT_THAT(Logged(LogLevel::Warning),
                Contains("Tracked variable ad_class contains invalid data: Videos").Times(1));
    // Set after the first event, so debugBuild=True appears on the second one alone. There, b and
    // d are passed in as already invalid and are listed in their order.
    Application::SetDevelopmentBuild(true);
    TrackingApi::EventBuilder({{"a", "1"}, {"b", "2", false}, {"c", "3"}, {"d", "4", false}}, "Own")
        .EvaluateAndSubmitEvent();
    EXPECT_THAT(Sent(), ElementsAre(EndsWith("jovic_track_ver=1.02 dataValid=False invalidVariables=ad_class"),
                                    "Own a=1 b=2 c=3 d=4 dataValid=False invalidVariables=b,d debugBuild=True"));
}

TEST_F(TrackingApiTest, RemoteSwitchHoldsUntilAnUpdateNamesTheEventAgain) {
    StartTracking();
    // A null entry and one without an event name are passed over. The Ping entry has no Enabled
    // member, which counts as off.
    Fetch(R"({"TrackingEventStatus":[null,{"Enabled":false},{"TrackingEvent":"Ping"}]})");
    EXPECT_THAT(SentOfPingAndJovic(), ElementsAre(StartsWith("Jovic")));
    EXPECT_THAT(Logged(LogLevel::Info), Contains("Tracking event Ping is disabled on Calvesto and will not be sent."));

    // An update without a list leaves the earlier switch in force, so Ping stays off.
    Fetch(R"({"TrackingEventStatus":null})");
    EXPECT_THAT(SentOfPingAndJovic(), ElementsAre(StartsWith("Jovic")));

    // Ping is named twice, and the later entry wins.
    Fetch(
        R"({"TrackingEventStatus":[{"TrackingEvent":"Ping","Enabled":false},{"TrackingEvent":"Ping","Enabled":true}]})");
    EXPECT_THAT(SentOfPingAndJovic(), ElementsAre(StartsWith("Ping"), StartsWith("Jovic")));
}

TEST_F(TrackingApiTest, MalformedSettingSwitchesNothingOffAndStopsNoOtherListener) {
    StartTracking();
    bool heard = false;
    const auto listening =
        Module<FernholdApi::CommonMethods>().OnSettingsUpdated().Subscribe([&](const auto&) { heard = true; });
    ExpectError("TrackingSettings");
    // The JSON breaks off in the middle. The error is logged, Ping stays on although it was named,
    // and the other listener is still called.
    Fetch(R"({"TrackingEventStatus":[{"TrackingEvent":"Ping")");
    EXPECT_TRUE(heard);
    EXPECT_THAT(SentOfPingAndJovic(), testing::SizeIs(2));
}

TEST_F(TrackingApiTest, EventsNeedAProviderButNoSettingsModule) {
    // Without the settings module an error is logged, but the events go out.
    StartTracking({});
    ExpectError("TrackingSettingsMethods");
    EXPECT_THAT(SentOfPingAndJovic(), testing::SizeIs(2));
    // Without a provider there is no situation to attach, so events are dropped with a warning
    // that names them.
    TrackingApi::InjectCustomParameters(nullptr);
    EXPECT_THAT(SentOfPingAndJovic(), IsEmpty());
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("Ping")));
}

} // namespace

} // namespace Bramblewick::Jov::Core::Tracking
