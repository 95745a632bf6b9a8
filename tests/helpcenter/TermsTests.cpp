/*
 * Follows the terms of service from the overlay to the stored acceptance, the server and the next
 * start. Opening the overlay also changes the frame rate and the drag threshold of the game, which
 * closing has to restore. An acceptance counts locally at once, is sent when the player is logged
 * in, and can be overruled by the server. The last test is about the host object that carries all
 * these screens.
 */
#include "backend/core/user/UserMethods.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "helpcenter/data/DataManagementWrapper.h"
#include "helpcenter/host/JovCenterSettings.h"
#include "helpcenter/terms/TermsWrapper.h"
#include "support/helpcenter/HelpCenterTest.h"

namespace Bramblewick::JovCenterTool {
namespace {

using namespace testing;
using TermsTest = HelpCenterTest;
using ScriptedTermsTest = ScriptedHelpCenterTest;

// Looked up on each call, so the tests can go on using it after a Restart without holding an older
// reference.
TermsWrapper& Terms() {
    return *JovCenter::TermsOfService();
}

TEST_F(TermsTest, AcceptanceClosesTheOverlayReachesTheServerAndOutlivesARestart) {
    Start();
    // A rate other than 60 makes both the change on opening and the return on closing visible.
    Time::SetTargetFrameRate(30);
    std::vector<bool> answers;
    Terms().OpenForNewPlayer(Language::EN_US, [&](bool accepted) { answers.push_back(accepted); });
    RunSeconds(0.5f);
    Player::Screenshot("help-terms");
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(Player::TextOf("Terms//Ribbon"), "Welcome!");

    // Going back neither closes this overlay nor answers for the player: the single answer comes
    // from the tap on Accept.
    Person.Back();
    Person.Tap("Terms//Read");
    EXPECT_THAT(Machine->OpenedUrls, ElementsAre("https://www.jov.example/terms"));
    EXPECT_FALSE(Terms().HasBeenAccepted());

    Person.Tap("Terms//Accept");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(Terms().HasBeenAccepted());
    EXPECT_FALSE(JovCenter::IsOpen());
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_THAT(Interactions,
                ElementsAre("main=open", "terms_view=open", "terms_browser_page_from_popup=open", "main=close"));
    // Nobody is logged in yet, so the acceptance is held and goes out exactly once with the login
    // below.
    EXPECT_THAT(Server.Bodies("privacy/acceptTermsOfService"), IsEmpty());

    LogIn();
    EXPECT_THAT(Server.Bodies("privacy/acceptTermsOfService"), SizeIs(1));
    Restart();
    Start();
    // There has been no login since the restart, so this acceptance was read from local storage.
    EXPECT_TRUE(Terms().HasBeenAccepted());
}

TEST_F(TermsTest, TheServerCanWithdrawAnAcceptanceUntilThePlayerAcceptsAgain) {
    Start();
    LogIn();
    EXPECT_TRUE(Terms().HasBeenAccepted());

    // Changes the server's record while the client still remembers an acceptance. The next login
    // takes the server's word and raises the reminder once, but leaves it to the game to open the
    // overlay.
    Server.Query("UPDATE users SET accepted_terms = 0");
    Restart();
    Start();
    int reminders = 0;
    const Subscription reminded = Terms().OnNeedsAccepting().Subscribe([&] { ++reminders; });
    LogIn();
    EXPECT_EQ(reminders, 1);
    EXPECT_FALSE(Terms().HasBeenAccepted());
    EXPECT_FALSE(JovCenter::IsOpen());

    Terms().OpenForExistingPlayer(7, Language::DE, {});
    EXPECT_EQ(JovCenterSettings::UserId(), 7);
    Person.TapWhenReady("Terms//Accept");
    // The acceptance has to reach the server before the restart, or the next login would withdraw
    // it again.
    Settle();
    Restart();
    Start();
    LogIn();
    EXPECT_TRUE(Terms().HasBeenAccepted());
}

TEST_F(ScriptedTermsTest, ARefusedAcceptanceIsTakenBack) {
    // The scripted server has no such setting of its own, and settings without it would log an
    // error.
    SetProperty("CoreIdfaOptInConfig", "{}");
    Server.Always("privacy/acceptTermsOfService", ScriptedReply::Error("internal error"));
    Start();
    LogIn();
    Terms().OpenForNewPlayer(Language::EN_US, {});
    Person.TapWhenReady("Terms//Accept");
    Settle();
    // The tap counted as accepted at first. The error reply undoes that, so it can be seen after
    // Settle.
    EXPECT_FALSE(Terms().HasBeenAccepted());
}

TEST_F(TermsTest, OpenedTwiceItClosesWithOneTapAndCallsOnlyTheLaterCallback) {
    Start();
    std::string called;
    Terms().OpenForNewPlayer(Language::EN_US, [&](bool) { called += "first"; });
    Terms().OpenForNewPlayer(Language::EN_US, [&](bool) { called += "second"; });
    Person.TapWhenReady("Terms//Accept");
    EXPECT_EQ(called, "second");
    EXPECT_FALSE(JovCenter::IsOpen());
}

TEST_F(TermsTest, TheOverlayTunesTheGameOnceAndRestoresOnlyWhatItSaved) {
    Start();
    const auto events = Spawn(R"({"components": [{"type": "EventSystem"}]})")->Get<EventSystem>();
    Screen::SetDensity(420);
    Time::SetTargetFrameRate(30);
    // Nothing is open, so there are no saved values to restore. Writing them back anyway would
    // spoil the 30 and the 10. The close is tracked all the same.
    Terms().Close();
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_EQ(events->DragThreshold, 10);
    EXPECT_THAT(Interactions, ElementsAre("main=close"));

    JovCenter::DataManagement()->Open(1, Language::EN_US, "");
    // The second overlay opens while the first has already tuned the game. Saving again now would
    // store the tuned values, and the last close would bring back 60 and 26 instead of 30 and 10.
    Terms().OpenForNewPlayer(Language::EN_US, {});
    EXPECT_EQ(events->DragThreshold, 26);
    Person.TapWhenReady("Terms//Accept");
    // Accepting closes the terms alone; the data screen keeps the centre open and the game tuned.
    EXPECT_TRUE(JovCenter::IsOpen());

    const auto canvas = Player::Find<Canvas>("JovCenter/Container");
    EXPECT_EQ(canvas->Match(), 0);
    // The screen becomes wider than tall, and the canvas has to follow while it is open.
    Screen::SetSize(960, 540);
    RunFrames(3);
    EXPECT_EQ(canvas->Match(), 1);

    Person.Tap("DataManagement/Dialog/Close");
    EXPECT_FALSE(JovCenter::IsOpen());
    EXPECT_EQ(events->DragThreshold, 10);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
}

TEST_F(TermsTest, ASecondHostRemovesItselfAndTheFirstKeepsWorking) {
    Start();
    const Ref<JovCenter> first = JovCenter::Instance();
    const Ref<SceneObject> second = Instantiate(Templates::Load("JovCenter"));
    RunFrame();
    // The reference turns false once its object is destroyed, which the second host does to itself
    // within one frame.
    EXPECT_FALSE(second);
    EXPECT_EQ(JovCenter::Instance(), first);
    EXPECT_TRUE(JovCenter::IsInitialised());

    // Without a host an event is dropped with an error, and logging in must still work.
    DestroyNow(Ref<SceneObject>(&first->Object()));
    ExpectError("the event Late is dropped");
    JovCenter::TrackCustomEvent("Late");
    LogIn();
}

} // namespace
} // namespace Bramblewick::JovCenterTool
