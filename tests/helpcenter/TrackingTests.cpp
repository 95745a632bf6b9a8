/*
 * Checks the consent for tracking, from the settings document to the popup, the answer and the
 * stored events. The document must be on the server before the login that fetches it, so StartWith
 * sets it first. Opening the tracking screen then ends in an authorization callback, which
 * Remember collects, and leaves a trail of events in order. The remaining tests cover the parsing
 * of versions and the fallbacks of texts and colours in the document.
 */
#include "engine/data/Serialize.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "helpcenter/privacy/PrivacyManager.h"
#include "helpcenter/tracking/TrackingWrapper.h"
#include "support/helpcenter/HelpCenterTest.h"

namespace Bramblewick::JovCenterTool {
namespace {

using namespace testing;
using namespace Config;

class ConsentTest : public HelpCenterTest {
protected:
    void StartWith(const std::string& document) {
        Server.SetProperty("CoreIdfaOptInConfig", document);
        Start();
        LogIn();
    }

    AuthorizationEvent Remember() {
        return [this](AuthorizationStatus status) { Answers.push_back(status); };
    }

    std::vector<std::string> ConsentEvents() {
        // Events are sent in batches, so they have to arrive before they are read. Filtering by
        // prefix keeps their order.
        Settle();
        std::vector<std::string> events = StoredEvents();
        std::erase_if(events, [](const std::string& name) { return !name.starts_with("Idfa"); });
        return events;
    }

    // Found anew on each call, as a restart replaces the host that holds it.
    static PrivacyManager& Privacy() { return *JovCenter::Instance()->Object().GetInDescendants<PrivacyManager>(); }

    std::vector<AuthorizationStatus> Answers;
};

TEST_F(ConsentTest, TheCustomPopupShowsTheDocumentAtOnceAndReportsEachStep) {
    StartWith(R"({"enabled": true, "buttonOk": {"backgroundColor": "#F9B93E"},
        "title": {"color": "#FFE08A", "localisation": [{"language": "en-us", "value": "A small favour"}]},
        "description": {"paragraphs": [{}, {"localisation": [{"language": "de", "value": "Danke!"}]}]}})");
    // Opens nothing here but still answers. The exchange below empties Answers, so the later
    // checks see just what Open reports.
    EXPECT_FALSE(JovCenter::Tracking()->TryOpen(Language::DE, Remember()));
    EXPECT_THAT(std::exchange(Answers, {}), ElementsAre(AuthorizationStatus::Authorized));

    JovCenter::Tracking()->Open(Language::DE, Remember());
    RunFrames(3);
    Player::Screenshot("tracking-popup");
    // The title has no German text and falls back to its English one. The first paragraph is empty
    // and takes the built-in German text, the second brings its own, and a blank line joins them.
    EXPECT_EQ(Player::TextOf("Popup/Title"), "A small favour");
    EXPECT_THAT(Player::TextOf("Popup/Description"), AllOf(StartsWith("Im nächsten"), EndsWith("\n\nDanke!")));
    EXPECT_EQ(Player::Find<Label>("Popup/Title")->Tint().ToHexRgb(), "FFE08A");
    EXPECT_EQ(Player::Find<Image>("Popup/Ok")->Tint().ToHexRgb(), "F9B93E");
    // The document gives no colour for the backdrop, so this is the default.
    EXPECT_EQ(Player::Find<Image>("Tracking/Backdrop")->Tint().ToHexRgb(), "26358C");
    EXPECT_THAT(Answers, IsEmpty());

    Person.Tap("Popup/Ok");
    EXPECT_THAT(Answers, ElementsAre(AuthorizationStatus::Authorized));
    EXPECT_FALSE(JovCenter::IsOpen());
    EXPECT_THAT(ConsentEvents(), ElementsAre("IdfaVorneShow", "IdfaNativeShow", "IdfaNativeAccept"));
}

TEST_F(ConsentTest, ThePlateReservesTwoInchesWhileTheSystemAsks) {
    StartWith(R"({"usePlate": true})");
    Screen::SetDensity(100);
    // The checks sit inside the callback because the plate is still up at that moment and already
    // gone when Open returns.
    JovCenter::Tracking()->Open(Language::EN_US, [this](AuthorizationStatus) {
        RunFrames(2);
        Player::Screenshot("tracking-plate");
        // Two inches at a density of 100 are 200 pixels; the size is measured in canvas units, of
        // which 400 are expected here.
        EXPECT_FLOAT_EQ(Player::Find("Plate/AlertSpace")->Size().y, 400);
    });
    EXPECT_FALSE(JovCenter::IsOpen());
    EXPECT_THAT(ConsentEvents(), ElementsAre("IdfaVornePlateShow", "IdfaNativeShow", "IdfaNativeAccept"));
}

TEST_F(ConsentTest, TheSwitchesOutliveARestartAndOnlyNativeShowsNothing) {
    StartWith(R"({"enabled": true, "onlyEnableForNewUsers": false, "onlyOpenNativePopup": true, "usePlate": true,
        "title": null, "fanIdfaBypass": {"maxIos": {"version": "15.01 beta"}}})");
    EXPECT_TRUE(Privacy().IsNewUser());
    // A null title counts as missing, so its default colour applies.
    EXPECT_EQ(Privacy().IdfaOptInRemoteConfig().title.color, "#F4ACCD");

    Restart();
    // There is no login after this start, so the values below come from what was stored before the
    // restart.
    Start();
    EXPECT_FALSE(Privacy().IsNewUser());
    EXPECT_TRUE(Privacy().HasIdfaOptInPopupEnabled());
    EXPECT_FALSE(Privacy().IdfaOnlyEnableForNewUsers());
    // The leading version is read and the rest ignored. Its parts are numbers, so 15.01 becomes
    // 15.1.
    EXPECT_EQ(Privacy().FanIdfaBypassMaxIosVersion().ToString(), "15.1");
    JovCenter::Tracking()->Open(Language::EN_US, Remember());
    // The native popup wins over usePlate, so no screen of the centre opens. The events were
    // raised before the login and must be held until it.
    EXPECT_THAT(Interactions, IsEmpty());
    LogIn();
    EXPECT_THAT(ConsentEvents(), ElementsAre("IdfaNativeShow", "IdfaNativeAccept"));
}

TEST_F(ScriptedHelpCenterTest, SettingsWithoutTheConsentDocumentAreReportedAndLeaveTheDefaults) {
    // The value is compared without regard to case, since the server otherwise writes it in small
    // letters.
    SetProperty("HasAcceptedTerms", "TRUE");
    ExpectError("Could not find a 'CoreIdfaOptInConfig' setting.");
    Start();
    LogIn();
    const auto privacy = JovCenter::Instance()->Object().GetInDescendants<PrivacyManager>();
    EXPECT_TRUE(privacy->HasAcceptedTermsOfService());
    EXPECT_TRUE(privacy->IdfaOnlyEnableForNewUsers());
    EXPECT_EQ(privacy->IdfaPopupType(), IdfaPopupType::Plate);
    EXPECT_EQ(privacy->FanIdfaBypassMaxIosVersion().ToString(), "14.4");
}

TEST(VersionConfigTest, ReadsLeadingVersionsAndOrdersThemByPart) {
    // A version holds at most four parts; the fifth is cut off.
    EXPECT_EQ(VersionConfig("14.4.1.2.3").ToString(), "14.4.1.2");
    // A part that is missing sorts before a zero. Parts compare as numbers, so 10 comes after 9.
    EXPECT_TRUE(VersionConfig("14.4") < VersionConfig("14.4.0"));
    EXPECT_TRUE(VersionConfig("14.10") > VersionConfig("14.9.9"));
    // One part is too few, a version must begin with a digit, and 99999999999 does not fit into 32
    // bits.
    for (const char* text : {"14", "v14.4", "99999999999.1"}) {
        EXPECT_THROW(VersionConfig{text}, std::invalid_argument) << text;
    }
    // An empty config can be created and fails when its version is asked for.
    EXPECT_THAT([] { VersionConfig().GetVersion(); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("is null or empty")));
}

using ConfigValueTest = EngineTest;

TEST_F(ConfigValueTest, GapsFallBackAndAreLogged) {
    auto text = FromJson<TextConfig>(R"({"color": "mud", "localisation": [{"language": "en-us", "value": "Hi"}]})");
    // French is missing, so the second language is used and a warning names both. If that is
    // missing as well, the last argument is returned and an error is logged.
    EXPECT_EQ(text.GetText(Language::FR, Language::EN_US, "ok"), "Hi");
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("Localisation for FR not found. Falling back to EN_US"));
    ExpectError("All localisation fallbacks failed!");
    EXPECT_EQ(TextConfig().GetText(Language::FR, Language::EN_US, ""), "");
    // An index outside the paragraphs gives the last argument instead of failing.
    EXPECT_EQ(MultipleParagraphsConfig().GetParagraphText(-1, Language::FR, Language::EN_US, "key"), "key");

    const Color grey{0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(text.GetColor(), grey);
    text.color = "#FF0000";
    // An unreadable colour becomes grey. The result is kept from the first call, so a later change
    // of the text has no effect.
    EXPECT_EQ(text.GetColor(), grey);
}

} // namespace
} // namespace Bramblewick::JovCenterTool
