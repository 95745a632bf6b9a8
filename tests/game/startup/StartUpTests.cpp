/*
 * Follows the start of the game from the loading screen to the loaded scene. Two conditions meet
 * there: the player has to accept the terms and the login has to end, in either order. The first
 * tests use a working local server and check registration and restarts. The scripted ones decide
 * the answer to the login and check how far the loading counter gets, what a demand to upgrade
 * does, and how single start steps behave on their own.
 */
#include "backend/core/user/UserMethods.h"
#include "engine/data/Assets.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/startup/AdjustExtension.h"
#include "game/startup/Launch.h"
#include "game/startup/NavigationLoginExtension.h"
#include "helpcenter/JovCenter.h"
#include "support/backend/core/BackendTest.h"
#include "support/game/LaunchTest.h"
#include "support/telemetry/services/Journals.h"
#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick {
namespace {

using JovCenterTool::JovCenter;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* Counter = "LoadingScreen/Bar/Number";

using LoadingGateTest = LaunchTest;

TEST_F(LoadingGateTest, AFreshInstallWaitsForTheTermsRegistersOnceAndCountsToAHundred) {
    Start();
    Settle();
    // Even after three seconds, nothing may be counted or registered without the player's consent.
    Skip(3);
    EXPECT_EQ(Player::TextOf(Counter), "0");
    EXPECT_THAT(Server.Bodies("user/autoRegister"), IsEmpty());

    AcceptTerms();
    std::vector<int> counted;
    ASSERT_TRUE(WaitUntil([&] {
        // The condition also records: each check adds the number on screen at that moment, up to
        // the one where the game scene is loaded.
        counted.push_back(std::stoi(Player::TextOf(Counter)));
        return Scenes::IsLoaded("GameScene");
    }));
    EXPECT_GE(counted.size(), 60) << "loading takes at least a second";
    // The highest and the last number are both 100, so the counter neither overshoots nor stops
    // early.
    EXPECT_EQ(std::ranges::max(counted), 100);
    EXPECT_EQ(counted.back(), 100);
    WaitForGame();
    EXPECT_TRUE(Player::CanTap("Welcome//Close"));
    EXPECT_THAT(Logged(LogLevel::Info), Contains(testing::StartsWith("Settings: ")));
    EXPECT_THAT(Telemetry::CallsIn("attribution"), SizeIs(1));
    EXPECT_THAT(Telemetry::CallsIn("analytics"), Contains(testing::StartsWith("SetUserId")));
    EXPECT_THAT(Telemetry::CallsIn("crash-reports"), Contains(testing::StartsWith("SetUserId")));

    Settle();
    Restart();
    WaitForGame();
    EXPECT_THAT(Logged(LogLevel::Info), Contains("Terms of service already accepted"));
    // The count covers both starts, so the second one must log in with the stored user and not
    // register again.
    EXPECT_THAT(Server.Bodies("user/autoRegister"), SizeIs(1));

    // Both buttons lead into the help center, so the privacy page has to count as open and closed
    // there too.
    for (const auto& [open, close] :
         {std::pair{"HelpButton", "HelpCenter//Done"}, std::pair{"PrivacyButton", "DataManagement/Dialog/Close"}}) {
        Hand.TapWhenReady(open);
        EXPECT_TRUE(JovCenter::IsOpen()) << open;
        Hand.TapWhenReady(close);
        // Closing takes some frames, so the state is awaited and not read at once.
        EXPECT_TRUE(RunUntil([] { return !JovCenter::IsOpen(); })) << close;
    }
}

TEST_F(LoadingGateTest, APlayerWhomTheServerHasForgottenIsAskedAgainAndRegistersAnew) {
    Start();
    AcceptTerms();
    WaitForGame();
    Settle();
    // The game stops before the server is wiped, so no late request of the old run reaches the
    // empty server.
    Quit();
    Server.Wipe();
    // Clears the request log as well, so the single registration counted at the end is the new
    // one.
    Server.ForgetRequests();

    // The stored name is tried first and refused. After that the player gets the terms again and a
    // new account.
    ExpectError("unknown username");
    Restart();
    AcceptTerms();
    WaitForGame();
    EXPECT_THAT(Server.Bodies("user/autoRegister"), SizeIs(1));
}

/// The server knows the device, and the test decides how the login ends.
class ScriptedStartTest : public ScriptedBackendTest {
protected:
    ScriptedStartTest() {
        // These calls get an empty record as their answer, so in each test it is the login that
        // decides the outcome.
        for (const char* uri : {"privacy/acceptTermsOfService", "game/common/registerCustomEventBatch",
                                "game/common/events", "userstate/readUserStateBatched"}) {
            Server.Always(uri, ScriptedReply::Record("{}"));
        }
    }

    // Sets the reply and also announces the error, since the refused login is logged under the
    // same message.
    void RefuseLogin(const std::string& message) {
        Server.Always("user/login", ScriptedReply::Error(message));
        ExpectError(message);
    }

    /// Starts a scene that has a backend and a help center but no gate of its own.
    void LaunchWithoutGate() {
        WriteAsset("scenes/Bare.json", R"({"objects": [
            {"template": "Fernhold", "components": [{"type": "Fernhold", "_commerceMethods": null}]},
            {"template": "JovCenter"}]})");
        Launch(Server.Url(), "Bare");
    }

    Player Hand{*this};
};

TEST_F(ScriptedStartTest, AnOrdinaryLoginErrorHoldsTheGateAt55) {
    RefuseLogin("maintenance");
    Launch(Server.Url(), LoadingSceneName);
    Settle();
    Hand.TapWhenReady("Terms//Accept");
    RunSeconds(3);
    // The accepted terms move the counter on, but a failed login keeps it from passing 55 and the
    // game scene from loading.
    EXPECT_EQ(Player::TextOf(Counter), "55");
    EXPECT_FALSE(Scenes::IsLoaded("GameScene"));
}

TEST_F(ScriptedStartTest, ADemandToUpgradeCountsAsALoginButNotAsAcceptance) {
    RefuseLogin("force upgrade");
    Launch(Server.Url(), LoadingSceneName);
    ASSERT_TRUE(WaitUntil([this] { return std::ranges::count(Logged(LogLevel::Info), "Push force update view"); }));
    RunSeconds(2);
    // The demand to upgrade has already ended the login, yet the counter stays at 0 until the
    // terms are accepted. After that the game loads despite the refusal.
    EXPECT_EQ(Player::TextOf(Counter), "0");
    Hand.TapWhenReady("Terms//Accept");
    EXPECT_TRUE(WaitUntil([] { return Scenes::IsLoaded("GameScene"); }));
}

TEST_F(ScriptedStartTest, TheLoginStepWaitsForTheTermsAlsoWhenTheLoginCameBeforeIt) {
    LaunchWithoutGate();
    const auto step = Assets::Create<NavigationLoginExtension>();
    // The step is due while no user is logged in and no longer once the login is done.
    EXPECT_TRUE(step->DoExecuteBehaviour());
    LogIn();
    EXPECT_FALSE(step->DoExecuteBehaviour());

    // Run directly although the step is no longer due. The login is there, so the terms are all it
    // can still be waiting for.
    const Async<> running = step->Behaviour();
    RunSeconds(1);
    EXPECT_FALSE(running.IsDone());
    Hand.TapWhenReady("Terms//Accept");
    EXPECT_TRUE(RunUntil([&] { return running.IsDone(); }, 1));
    EXPECT_THAT(Server.Bodies("user/autoRegister"), IsEmpty());

    Spawn(R"({"name": "Splash", "components": [{"type": "Label"}, {"type": "SplashView", "infoText": "."}]})");
    // The view gets one frame to fill in the label on its own object.
    RunFrame();
    EXPECT_EQ(Player::TextOf("Splash"), "user id: 42\nuser name: auto42\nversion: " + Application::Version());
}

TEST_F(ScriptedStartTest, TheLoginStepSwitchesToTheForceUpgradeView) {
    RefuseLogin("force upgrade");
    LaunchWithoutGate();
    // The order matters here: the handle names this template, and the navigation spawned below
    // names the handle.
    Templates::Parse(R"({"name": "Upgrade", "components": [{"type": "ForceUpdateView"}]})", "Upgrade");
    Assets::Provide("UpgradeHandle", R"({"type": "ViewControllerHandle", "viewTemplate": "@Upgrade"})");
    Spawn(R"({"template": "AsyncNavigation",
        "components": [
            {"type": "ViewInstanceCaller", "viewsToTrigger": ["Views", "RootView"]},
            {"type": "AsyncNavigation", "rootViewController": "Switcher", "viewHandles": ["UpgradeHandle"],
             "navigationAwakeExtensions": [{"type": "NavigationLoginExtension", "_forceUpgradeView": "UpgradeHandle"}]}],
        "children": [{"name": "Switcher",
                      "components": [{"type": "SceneSwitcherView", "forceUpgradeViewHandle": "UpgradeHandle"}]}]})");
    ASSERT_TRUE(WaitUntil([this] { return std::ranges::count(Logged(LogLevel::Info), "Push force update view"); }));
    Hand.TapWhenReady("Terms//Accept");
    RunSeconds(1);
    // The last name is the view on top of the stack, so the upgrade view must have been put above
    // the switcher.
    EXPECT_EQ(Jov::Core::AsyncNavigationSystem::AsyncNavigation::Instance()->GetStackNames().back(), "Upgrade");
}

TEST_F(ScriptedStartTest, TheAttributionStepStartsOnlyWithAToken) {
    LaunchWithoutGate();
    ExpectError("Android app token in AdjustExtension is empty.");
    // Without a token the step ends at once, reports an error and a warning, and makes no
    // attribution call.
    EXPECT_TRUE(Assets::Create<AdjustExtension>()->Behaviour().IsDone());
    EXPECT_THAT(Logged(LogLevel::Warning), Contains("No apptoken provied in AdjustExtension for current platform."));
    EXPECT_THAT(Telemetry::CallsIn("attribution"), IsEmpty());

    // Switched off before the step runs, because the call is expected to name the production
    // environment.
    Application::SetDevelopmentBuild(false);
    // The token is a serialized field, so it is given through the data of the asset.
    Assets::Provide("Attribution", R"({"type": "AdjustExtension", "_androidToken": "token"})");
    const Async<> running = Assets::Load<AdjustExtension>("Attribution")->Behaviour();
    // With a token the step takes a frame, unlike the case above, which ends within the call.
    EXPECT_FALSE(running.IsDone());
    RunFrame();
    EXPECT_TRUE(running.IsDone());
    EXPECT_THAT(Telemetry::CallsIn("attribution"), testing::ElementsAre(HasSubstr("Production")));
}

} // namespace
} // namespace Bramblewick
