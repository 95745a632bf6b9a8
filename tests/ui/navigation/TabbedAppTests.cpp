/*
 * Runs a whole tabbed application, from its start-up steps through the scene switcher and tab
 * container down to pages and popups. Each test sets launch URL or step scripts before Start loads
 * the scene, then taps, drags or sends paths. ExpectOnTab ties the results together, because tab
 * bar, pager and navigation stack must agree after every change. Start-up steps and overlays are
 * replaced by recording versions whose counters and text the tests read.
 */
#include "support/ui/navigation/NavigationTest.h"

#include "engine/data/Assets.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "support/ui/navigation/TabbedApp.h"
#include "ui/navigation/tabs/BaseTabView.h"
#include "ui/navigation/tabs/IOnboardingHelper.h"
#include "ui/navigation/tabs/TabContainerView.h"
#include "ui/navigation/views/AcceptView.h"
#include "ui/navigation/views/SceneSwitcherView.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

using testing::Contains;
using testing::ElementsAre;

// A start-up step that counts its calls and runs the script given by the test, or the inherited
// behaviour if there is none. WillAct is only the answer to the question and does not decide here
// whether the behaviour runs.
class StartUpStep : public NavigationAwakeExtension {
public:
    std::function<Async<>()> Script;
    bool WillAct = false;
    int TimesAsked = 0;
    int TimesRun = 0;

    bool DoExecuteBehaviour() override { return ++TimesAsked, WillAct; }
    Async<> Behaviour() override { return ++TimesRun, Script ? Script() : NavigationAwakeExtension::Behaviour(); }
};

// Stands in for the onboarding overlays and registers itself for exactly as long as it lives, so
// no dangling pointer stays installed after a test.
class RecordingOverlays : public IOnboardingHelper {
public:
    RecordingOverlays() { Install(this); }
    virtual ~RecordingOverlays() { Install(nullptr); }

    bool PathMatching(const ViewPathPtr& path, std::string_view pathStep, int& value) override {
        const std::string step = path->CurrentStep().value_or("");
        // The number comes from the text after the last colon, so SelectTab:2 gives 2, and a step
        // without a number gives 0. The value is written even when the step does not match.
        value = Text::ParseInt(Text::Split(step, ':').back()).value_or(0);
        return step.starts_with(pathStep);
    }
    void ShowHighlightAndArrow(const Ref<SceneObject>& target, ArrowDirection direction) override {
        Arrow = EnumName(direction) + " at " + target->Name();
    }
    void Hide() override { Arrow.clear(); }

    std::string Arrow;
};

class TabbedAppTest : public NavigationTest {
protected:
    // Members are constructed before this body runs, so the step assets and the upgrade handle
    // already exist when the application is prepared.
    TabbedAppTest() { PrepareTabbedApp(); }

    static ViewHandlePtr HandleOfNew(const std::string& name, std::string_view type) {
        // The template is registered under its plain name and the handle asset refers to it with a
        // leading @, so the template comes first.
        Templates::Parse(fmt::format(R"({{"name": "{0}", "components": [{{"type": "{1}"}}]}})", name, type), name);
        Assets::Provide("TabbedApp/" + name,
                        fmt::format(R"({{"type": "ViewControllerHandle", "viewTemplate": "@{0}"}})", name));
        return Assets::Load<ViewControllerHandle>("TabbedApp/" + name);
    }

    void Start() {
        Scenes::LoadNow("TabbedApp");
        Settle();
    }

    static SceneSwitcherView& Switcher() { return *AsyncNavigation::GetView<SceneSwitcherView>("SceneSwitcherView"); }
    static TabContainerView& Tabs() { return *AsyncNavigation::GetView<TabContainerView>(); }

    /// The bar, the visible page and the stack all show that tab.
    void ExpectOnTab(int tab) {
        Settle();
        EXPECT_EQ(Stack(), fmt::format("SceneSwitcherView/Tabs/Page{0}", tab));
        for (int i = 0; i < 3; ++i) {
            const auto page = Player::Find(fmt::format("Page{0}", i));
            // The selected tab is 1.2 times as wide as the others: 330 * 1.2 = 396.
            EXPECT_NEAR(Player::Find(fmt::format("Tab{0}", i))->Size().x, i == tab ? 396 : 330, 0.01);
            EXPECT_EQ(page->Get<OpacityGroup>()->Opacity(), i == tab ? 1 : 0);
            if (i == tab) {
                EXPECT_NEAR(Player::PositionOf(page).x, Screen::Size().x / 2, 0.01);
            }
        }
    }

    void OpenQuestion() {
        player.Tap("Page1/Ask");
        Settle();
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_EQ(Stack(), "SceneSwitcherView/Tabs/Page1/AcceptView");
    }

    RecordingOverlays overlays;
    std::shared_ptr<StartUpStep> firstStep = Assets::Create<StartUpStep>("TabbedApp/FirstStep");
    std::shared_ptr<StartUpStep> secondStep = Assets::Create<StartUpStep>("TabbedApp/SecondStep");
    ViewHandlePtr upgrade = HandleOfNew("Upgrade", "ViewController");
};

TEST_F(TabbedAppTest, TapSlowDragAndFastSwipeKeepBarPageAndStackOnOneTab) {
    Start();
    ExpectOnTab(1);
    EXPECT_EQ(Navigation().DeeplinkUrl(), "[none]");
    Player::Find<TabBar>("TabBar")->NotificationBadge(0)->SetNotificationCount(3);
    Player::Screenshot("navigation-tabs");

    player.Tap("Tab0");
    ExpectOnTab(0);
    // Tapping the tab that is already open must neither close nor reopen anything visible.
    player.Tap("Tab0");
    ExpectOnTab(0);
    // A slow drag of 150 falls back to the same page, while one of 350 reaches the next.
    player.DragAt({450, 500}, {300, 500}, 30);
    ExpectOnTab(0);
    player.DragAt({450, 500}, {100, 500}, 30);
    ExpectOnTab(1);
    // A drag of 170 within 6 frames counts as a swipe and changes the page. Repeated on the last
    // tab, it has nowhere to go.
    player.DragAt({450, 500}, {280, 500}, 6);
    ExpectOnTab(2);
    player.DragAt({450, 500}, {280, 500}, 6);
    ExpectOnTab(2);
    player.DragAt({200, 500}, {370, 500}, 6);
    ExpectOnTab(1);
    EXPECT_THAT(Logged(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(TabbedAppTest, APageThatClosesItselfReopensAndDisabledScrollingRefusesEveryChoice) {
    Start();
    // The current view is the page itself, and the container has to open it again once it has
    // closed.
    Navigation().CurrentView()->Pop();
    EXPECT_EQ(Stack(), "SceneSwitcherView/Tabs");
    ExpectOnTab(1);

    Tabs().SetScrollEnabled(false);
    player.Tap("Tab0");
    player.DragAt({450, 500}, {100, 500}, 6);
    ExpectOnTab(1);
    Tabs().SetScrollEnabled(true);
    player.Tap("Tab2");
    ExpectOnTab(2);
}

TEST_F(TabbedAppTest, ALaunchUrlOpensItsTabButForcesNoActionThatRefusesDeepLinks) {
    Application::SetLaunchUrl("x://SceneSwitcherView/SelectTab:0/Ask");
    Start();
    ExpectOnTab(0);
    // The launch URL selects the tab, but its Ask step stays pending because that action refuses
    // deep links.
    EXPECT_EQ(Navigation().ViewPath()->CurrentStep(), "Ask");

    // A link that cannot be followed is still recorded as the last URL but leaves the pending path
    // alone.
    Application::ActivateLink("nonsense");
    EXPECT_EQ(Navigation().DeeplinkUrl(), "nonsense");
    EXPECT_EQ(Navigation().ViewPath()->CurrentStep(), "Ask");
    Application::ActivateLink("x://SceneSwitcherView/SelectTab:2//Ignored");
    ExpectOnTab(2);

    // The same path given directly is not a deep link, so this time Ask is carried out and opens
    // the popup.
    Navigation().GoTo("SceneSwitcherView/SelectTab:0/Ask");
    Settle();
    EXPECT_EQ(Stack(), "SceneSwitcherView/Tabs/Page0/AcceptView");
}

TEST_F(TabbedAppTest, AnInteractiveStepPointsAtItsTabAndWaitsForThatTap) {
    Start();
    Navigation().GoTo("SceneSwitcherView/SelectTab:0", false, /*interactive=*/true);
    Settle();
    // While the step waits for Tab0, a tap on another tab is refused and the arrow stays.
    player.Tap("Tab2");
    ExpectOnTab(1);
    EXPECT_EQ(overlays.Arrow, "Down at Tab0");

    player.Tap("Tab0");
    ExpectOnTab(0);
    EXPECT_EQ(overlays.Arrow, "");
    EXPECT_TRUE(Navigation().ViewPath()->Completed());
}

TEST_F(TabbedAppTest, ASwipeDuringThePauseAfterAForcedStepIsUndone) {
    Start();
    Navigation().GoTo("SceneSwitcherView/SelectTab:1");
    // After 5 frames the container is on the stack without a page, which is the pause in which the
    // swipe has to happen.
    RunFrames(5);
    ASSERT_EQ(Stack(), "SceneSwitcherView/Tabs");
    player.DragAt({450, 500}, {280, 500}, 6);
    ExpectOnTab(1);
}

TEST_F(TabbedAppTest, ATabChangeClosesThePopupAboveTheOpenPage) {
    Start();
    OpenQuestion();
    // The pager is moved directly because the popup lies over the page. Popup and old page must
    // both close before page 2 opens.
    Player::Find<CustomScrollSnap>("Pager")->ChangePage(2);
    ExpectOnTab(2);
}

TEST_F(TabbedAppTest, SwitchSceneClosesPopupPageAndContainerBeforeTheNextViewShows) {
    Start();
    OpenQuestion();
    std::vector<std::string> stacks;
    // Each entry is the stack right after a removal, so the list proves closing from the top down.
    // The subscription is kept in a local so that it lasts for the whole switch.
    const Subscription popped = Navigation().viewControllerPopped.Subscribe([&] { stacks.push_back(Stack()); });
    Switcher().SwitchScene(HandleOfNew("Game", "ScriptedView"));
    Settle();

    EXPECT_THAT(stacks, ElementsAre("SceneSwitcherView/Tabs/Page1", "SceneSwitcherView/Tabs", "SceneSwitcherView"));
    EXPECT_EQ(Stack(), "SceneSwitcherView/Game");
    EXPECT_FALSE(Player::Exists("Tabs") || Player::Exists("AcceptView"));

    Switcher().ReloadScene();
    ExpectOnTab(1);
}

TEST_F(TabbedAppTest, AnInteractiveStepOutsideTheBarClosesTheContainerWithItsPage) {
    ExpectError("The tab bar has no tab 7");
    Start();
    Navigation().GoTo("SceneSwitcherView/SelectTab:7", false, /*interactive=*/true);
    // The bar has tabs 0 to 2, so step 7 fails inside the container's behaviour, and the error
    // closes the container together with its page.
    ASSERT_TRUE(RunUntil([this] { return !Logged(LogLevel::Warning).empty(); }));
    EXPECT_EQ(Stack(), "SceneSwitcherView");
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("Error in Tabs behaviour. Closing view!"));
}

TEST_F(TabbedAppTest, EveryStartUpStepRunsInTurnWhateverItAnswered) {
    const CompletionSource<> login;
    firstStep->WillAct = true;
    firstStep->Script = [login] { return login.AsAsync(); };
    Start();
    EXPECT_EQ(Stack(), "SceneSwitcherView");
    // While the first step waits for the login, the second has been neither asked nor run.
    EXPECT_EQ(secondStep->TimesAsked + secondStep->TimesRun, 0);

    login.SetResult();
    ExpectOnTab(1);
    // The second step runs although its WillAct is false.
    EXPECT_EQ(secondStep->TimesRun, 1);

    // Loading the scene again must not leave a second navigation or its bootstrap object behind.
    Start();
    EXPECT_EQ(Scenes::FindAll<AsyncNavigation>().size(), 1);
    EXPECT_FALSE(Scenes::FindByName("Bootstrap"));
}

TEST_F(TabbedAppTest, AFailingStartUpStepSkipsTheRestButNotTheRoot) {
    ExpectError("no login");
    // Without co_await or co_return this lambda is no coroutine, so it throws during the call
    // itself instead of returning a failed Async.
    firstStep->Script = []() -> Async<> { throw std::runtime_error("no login"); };
    Start();
    ExpectOnTab(1);
    EXPECT_EQ(secondStep->TimesRun, 0);
}

TEST_F(TabbedAppTest, AForceUpgradeDuringStartUpEndsOnItsViewForGood) {
    firstStep->Script = [this] { return Switcher().SwitchScene(upgrade), Async<>(); };
    Start();
    EXPECT_EQ(Stack(), "SceneSwitcherView/Upgrade");
    EXPECT_THAT(Logged(LogLevel::Info), Contains("Starting scene: Upgrade"));

    // After the upgrade view has been chosen, a later switch is ignored, and even popping that
    // view brings up nothing else in 25 seconds.
    Switcher().SwitchScene(HandleOfNew("Game", "ScriptedView"));
    Navigation().CurrentView()->AsyncPop().Result();
    RunSeconds(25);
    EXPECT_EQ(Stack(), "SceneSwitcherView");
}

} // namespace

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
