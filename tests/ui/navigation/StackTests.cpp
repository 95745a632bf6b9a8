/*
 * Checks the life of a view on the navigation stack: push, behaviour, transitions, pop and the
 * events raised on the way. MakeView supplies scripted views whose Script, FailingTransition and
 * Opens settings steer what happens, and Stack() renders the current stack as a path such as
 * RootView/A/B. Since work continues across frames, the tests push first, then run frames or
 * settle, and only then compare. Later parts cover navigation paths, scene loading and the stock
 * AcceptView and InfoView popups.
 */
#include "support/ui/navigation/NavigationTest.h"

#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scenes.h"
#include "ui/navigation/views/AcceptView.h"
#include "ui/navigation/views/InfoView.h"
#include "ui/navigation/views/LoadSceneView.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using StackTest = NavigationTest;

// Waiting one frame first makes the exception surface while the view is already on the stack, not
// inside the call that starts it.
Async<std::any> Throwing() {
    co_await NextFrame();
    throw std::runtime_error("out of jam");
}

TEST_F(StackTest, PopHierarchyHidesNestedViewsFromTheTopDown) {
    std::vector<std::string> hidden;
    std::vector<Ref<ScriptedView>> views;
    for (const std::string name : {"A", "B", "C"}) {
        views.push_back(MakeView(name, Clips::Blocking));
        // Each listener records the whole stack, so the list shows both the order of hiding and
        // that a view is still on the stack while its hide event runs.
        views.back()->OnHideEvent.Add(views.back().Get(), [&hidden] { hidden.push_back(Stack()); });
    }
    views[0]->Opens(views[1]);
    views[1]->Opens(views[2]);
    const Async<> push = views[0]->Push();
    Settle();

    // C is the current view, so a Pop on the covered A is ignored and leaves its signal unset.
    views[0]->Pop();
    EXPECT_FALSE(views[0]->PopSignal()) << "Pop acts only on the current view";
    views[0]->PopHierarchy();
    // The topmost view is signalled at once, while the lower ones have to wait for the views above
    // them to finish.
    EXPECT_TRUE(views[2]->PopSignal());
    Settle();

    EXPECT_THAT(hidden, ElementsAre("RootView/A/B/C", "RootView/A/B", "RootView/A"));
    EXPECT_TRUE(Navigation().CurrentIsRoot());
    EXPECT_EQ(push.Status(), AsyncStatus::Succeeded);
    EXPECT_FALSE(views[0]->Object().Active());
    EXPECT_TRUE(views[0]->PopSignal());
    // The hierarchy token exists only while the view is on the stack, so asking for it afterwards
    // throws.
    EXPECT_THROW(static_cast<void>(views[0]->HierarchyCancelToken()), std::logic_error);
}

TEST_F(StackTest, RaisesItsEventsInOrderWithTheStackAlreadyChanged) {
    const auto below = MakeView("Below");
    const auto view = MakeView("View");
    below->Push().Forget();
    std::vector<std::string> seen;
    // Each entry joins the event's label with the name of the view that is current at that moment,
    // which pins down when the stack changes relative to the event.
    const auto note = [&](Event<>& event, std::string what) {
        event.Add(view.Get(),
                  [&seen, what] { seen.push_back(what + " " + Navigation().CurrentView()->Object().Name()); });
    };
    note(below->OnSuspendEvent, "suspend");
    note(Navigation().viewControllerPushed, "pushed");
    note(view->OnShowEvent, "show");
    note(view->OnHideEvent, "hide");
    note(Navigation().viewControllerPopped, "popped");
    note(below->OnResumeEvent, "resume");

    // The comma expression records the call and then returns a default Async, which is already
    // complete, so the callback adds no wait.
    view->AfterBehaviour([&] { return seen.emplace_back("after"), Async<>(); }).Push().Forget();
    // The second push of an active view has no effect beyond the warning checked at the end.
    view->Push().Forget();
    view->Pop();
    RunFrames(2);

    // Suspend still sees Below as current and hide still sees View, so the stack changes after
    // those two, whereas pushed and popped see it already changed.
    EXPECT_THAT(seen, ElementsAre("suspend Below", "pushed View", "show View", "after", "hide View", "popped Below",
                                  "resume Below"));
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("Ignoring Push() - View already active!"));
}

TEST_F(StackTest, AThrowingBehaviourClosesOnlyItsViewAndTheParentCanPushAgain) {
    ExpectError("out of jam");
    const auto parent = MakeView("Parent");
    const auto child = MakeView("Child", Clips::Blocking);
    parent->Properties().hideOnSuspend = true;
    parent->Opens(child);
    child->Script = Throwing;
    parent->Push().Forget();
    // With hideOnSuspend the parent goes inactive as soon as its child covers it, and it must
    // become active again when the child fails.
    EXPECT_FALSE(parent->Object().Active());
    Settle();

    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("Error in Child behaviour. Closing view!"));
    EXPECT_EQ(Stack(), "RootView/Parent");
    EXPECT_TRUE(parent->Object().Active());

    // Without a script the child stays open, so a pop signal left over from the failed run would
    // be visible in the last check.
    child->Script = nullptr;
    child->Push().Forget();
    Settle();
    EXPECT_EQ(Stack(), "RootView/Parent/Child");
    EXPECT_FALSE(child->PopSignal());
}

TEST_F(StackTest, AFailingTransitionFailsThePushAndLeavesTheViewBelowAbleToClose) {
    for (const std::string transition : {"Suspend", "Show", "Hide", "Resume"}) {
        SCOPED_TRACE(transition);
        // Fresh views are made in every round, so a FailingTransition set in one round cannot leak
        // into the next.
        const auto below = MakeView("Below");
        const auto view = MakeView("View");
        // Below is pushed before any failure is armed, so only the transitions caused by the
        // second view can break.
        below->Push().Forget();
        (transition == "Show" || transition == "Hide" ? view : below)->FailingTransition = transition;

        const Async<> push = view->Push();
        view->Pop();
        RunFrames(2);
        EXPECT_EQ(push.Status(), AsyncStatus::Failed);
        EXPECT_EQ(Stack(), "RootView/Below");
        EXPECT_FALSE(Navigation().ViewToBePushed());
        EXPECT_FALSE(view->Object().Active());

        // The lower view must still close normally, which would fail if the broken push had left
        // it suspended or covered.
        below->Pop();
        RunFrames(2);
        EXPECT_EQ(Stack(), "RootView");
        EXPECT_TRUE(Navigation().InTransition()) << "the top flag must be the root's again";
    }
}

TEST_F(StackTest, PushForResultNeedsTheExactTypeAndOnlyLogsAShowThatFailsToStart) {
    ExpectError("Show broke");
    const auto view = MakeView("View");
    view->FailingTransition = "Show";
    // Pop comes first in the comma expression, so the signal is already set when the script
    // completes with 7 and the view closes by itself.
    view->Script = [view] { return view->Pop(), Async<std::any>::Completed(7); };
    EXPECT_EQ(view->PushForResult<int>().Result(), 7);
    // The result is an int inside std::any and no conversion takes place, so asking for long
    // yields the default 0.
    EXPECT_EQ(view->PushForResult<long>().Result(), 0);
    EXPECT_EQ(Stack(), "RootView");
}

TEST_F(StackTest, AViewThatReturnsWithoutThePopSignalStaysUntilAsyncPop) {
    const auto view = MakeView("View");
    view->Script = [] { return Async<std::any>(); };
    // The push is done as soon as the script returns, but without a pop signal the view remains on
    // the stack until AsyncPop removes it.
    EXPECT_TRUE(view->Push().IsDone());
    player.Back();
    EXPECT_FALSE(view->PopSignal()) << "it does not close with the back key";
    EXPECT_EQ(Stack(), "RootView/View");

    view->AsyncPop().Result();
    // By now the root is the current view, and popping it must leave it in place.
    Navigation().CurrentView()->AsyncPop().Result();
    EXPECT_EQ(Stack(), "RootView");
}

TEST_F(StackTest, AViewDestroyedOnTheStackLeavesIt) {
    ExpectError("cancelled");
    const auto view = MakeView("View");
    const Async<> push = view->Push();
    // The destroyed view must leave the stack by itself, and its push still ends as succeeded
    // although a cancellation is logged.
    Destroy(Ref(&view->Object()));
    RunFrames(3);
    EXPECT_EQ(Stack(), "RootView");
    EXPECT_EQ(push.Status(), AsyncStatus::Succeeded);
}

TEST_F(StackTest, AViewClosedInTheBackgroundRunsNoTransitionsAndIsSkippedWhenRevealing) {
    const auto base = MakeView("Base");
    const auto middle = MakeView("Middle");
    const auto cover = MakeView("Cover");
    cover->Properties().hideViewsBelow = true;
    base->Opens(middle);
    middle->Opens(cover);
    base->Push().Forget();
    EXPECT_FALSE(base->Rendering);

    // Both settings are traps: a resume of the middle view would fail and a second hide would
    // report a test failure.
    middle->FailingTransition = "Resume";
    middle->OnHideEvent.Add(middle.Get(), [] { ADD_FAILURE() << "hidden again"; });
    middle->CloseInBackground();
    EXPECT_FALSE(cover->PopSignal());
    EXPECT_FALSE(middle->Object().Active());
    // Closing the cover reveals base directly, since the middle view below it was already closed,
    // and afterwards the middle view is allowed to run transitions again.
    cover->Pop();
    RunFrames(3);

    EXPECT_EQ(Stack(), "RootView/Base");
    EXPECT_TRUE(base->Rendering);
    EXPECT_FALSE(middle->Rendering);
    EXPECT_TRUE(middle->RunTransitions());
}

TEST_F(StackTest, ANonBlockingHideDeactivatesAfterItsClipUnlessTheViewIsShownAgain) {
    const auto view = MakeView("View", Clips::NonBlocking);
    for (const bool showAgain : {false, true}) {
        view->Push().Forget();
        view->Pop();
        RunFrames(2);
        EXPECT_EQ(Stack(), "RootView");
        // A non-blocking hide takes the view off the stack first and leaves the object active
        // while its clip plays.
        EXPECT_TRUE(view->Object().Active());
        if (showAgain) {
            // The view is pushed again while the earlier hide is still pending, and that hide must
            // not deactivate it when its clip ends.
            view->Push().Forget();
        }
        Settle();
        EXPECT_EQ(view->Object().Active(), showAgain);
    }
}

TEST_F(StackTest, GetParamSafeGivesTheDefaultForAMissingOrMistypedParameter) {
    ExpectError("Unsuccessful GetParamSafe. Default output is: False");
    const ViewData data{true, 5, std::any()};
    for (const int index : {-1, 0, 1, 2, 3}) {
        // The output starts as the opposite of the expected value, so a call that leaves it
        // untouched fails. Only index 0 holds a bool: 1 is an int, 2 is empty, and -1 and 3 are
        // out of range.
        bool output = index != 0;
        EXPECT_EQ(ViewController::GetParamSafe(data, index, output), index == 0);
        EXPECT_EQ(output, index == 0);
    }
}

TEST_F(StackTest, GoToClosesWhatLiesAboveTheDeepestNamedViewAndPushesConsumeTheRest) {
    const auto a = MakeView("A");
    const auto b = MakeView("B");
    a->Opens(b);
    a->Push().Forget();

    // No view on the stack matches, so the path stays at its first step.
    Navigation().GoTo("Nowhere/A:1");
    EXPECT_EQ(Navigation().ViewPath()->CurrentStep(), "Nowhere");
    // A is the deepest view named by both stack and path, so B above it is closed and C remains as
    // the step to consume.
    Navigation().GoTo("RootView/A/C");
    RunFrames(2);
    EXPECT_EQ(Stack(), "RootView/A");

    // The callback starts a new path while the old one is finishing, and the new one must survive
    // that. Its trailing slash counts as an empty last step.
    Navigation().ViewPath()->SetOnComplete([] { return Navigation().GoTo("Next/"), Async<>(); });
    MakeView("C")->Push().Forget();
    EXPECT_THAT(Logged(LogLevel::Info), Contains("Path finished"));
    EXPECT_THAT(Navigation().ViewPath()->Path(), ElementsAre("Next", ""));
}

TEST(ViewPathTest, SetIndexToViewNameTakesTheLastStepOfThatName) {
    const ViewPathPtr path = ViewPath::FromUrl("Tab/Home/Tab:2/Tabs", false, false, false);
    // Tab:2 matches because the part after the colon is not compared, while Tabs does not match
    // because the name must be equal. An unknown name moves the index past the end.
    path->SetIndexToViewName("Tab");
    EXPECT_EQ(path->CurrentStep(), "Tab:2");
    path->SetIndexToViewName("Shop");
    EXPECT_TRUE(path->Completed());
}

TEST_F(StackTest, LoadSceneViewStopsTimeForTheLoadAndUnloadsAnAdditiveScene) {
    WriteAsset("scenes/First.json", R"({"objects": []})");
    WriteAsset("scenes/Cellar.json", R"({"objects": [{"name": "Barrel"}]})");
    Scenes::LoadNow("First");
    const auto viewOf = [](std::string_view scene) {
        return Spawn(fmt::format(
                         R"({{"components": [{{"type": "LoadSceneView", "sceneName": "{0}", "loadAdditive": true}}]}})",
                         scene))
            ->Get<LoadSceneView>();
    };
    const auto cellar = viewOf("Cellar");
    cellar->Push().Forget();
    // Time stands still from the push on, and both a successful and a failed load must set the
    // scale back to 1.
    EXPECT_EQ(Time::Scale(), 0);
    RunFrames(10);
    EXPECT_TRUE(Scenes::FindByName("Barrel"));
    EXPECT_EQ(Time::Scale(), 1);
    cellar->Pop();
    RunFrames(5);
    EXPECT_FALSE(Scenes::IsLoaded("Cellar"));

    ExpectError("Attic");
    // No asset is provided for Attic, so its load fails, and the view must leave the stack along
    // with the failed push.
    const Async<> push = viewOf("Attic")->Push();
    RunFrames(10);
    EXPECT_EQ(push.Status(), AsyncStatus::Failed);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Stack(), "RootView");
}

class StockPopupTest : public NavigationTest {
protected:
    static Async<bool> Ask() {
        return AsyncNavigation::GetView<AcceptView>()
            ->Setup("Sell the <b>golden chest</b> for 120 coins?")
            .PushForResult<bool>();
    }

    // Lets the popup finish closing and checks that it has left the stack before reading the
    // answer.
    bool AnswerOf(const Async<bool>& question) {
        Settle();
        EXPECT_EQ(Stack(), "RootView");
        return question.Result();
    }
};

TEST_F(StockPopupTest, AcceptGivesTrueAndEveryOtherWayOutFalse) {
    for (const std::string button : {"Accept", "Decline"}) {
        const Async<bool> question = Ask();
        Settle();
        Player::Screenshot("navigation-accept");
        player.Tap("AcceptView//" + button);
        // The second tap arrives after the question has been answered and must not turn a Decline
        // into an acceptance.
        player.Tap("AcceptView//Accept");
        EXPECT_EQ(AnswerOf(question), button == "Accept");
    }
    // Back is pressed once 2 frames after the push and once after 60, and both must answer false.
    for (const int framesBeforeBack : {2, 60}) {
        const Async<bool> question = Ask();
        RunFrames(framesBeforeBack);
        player.Back();
        EXPECT_FALSE(AnswerOf(question));
    }
}

TEST_F(StockPopupTest, APathAnswersForThePlayerUnlessItIsADeepLink) {
    // The path is set before the question is asked: pushing AcceptView consumes the first step,
    // and the second one then answers it.
    Navigation().GoTo("AcceptView/Accept", false, /*interactive=*/true);
    EXPECT_TRUE(AnswerOf(Ask()));
    EXPECT_TRUE(Navigation().ViewPath()->Completed());

    Navigation().GoTo("AcceptView/Accept", false, false, false, /*deepLink=*/true);
    const Async<bool> question = Ask();
    Settle();
    // With a deep link the question stays open, so the tap on Decline decides, and an automatic
    // acceptance would give true.
    player.Tap("AcceptView//Decline");
    EXPECT_FALSE(AnswerOf(question));
}

TEST_F(StockPopupTest, InfoViewClosesQuietlyByItsButtonAndWithAWarningFromOutside) {
    const Ref<InfoView> info = AsyncNavigation::GetView<InfoView>();
    info->Setup("The bakery opens at dawn. Come back tomorrow for fresh bread!").Push().Forget();
    Settle();
    Player::Screenshot("navigation-info");
    player.Tap("InfoView//Close");
    Settle();
    EXPECT_EQ(Stack(), "RootView");
    EXPECT_THAT(Logged(LogLevel::Warning), testing::IsEmpty());

    ExpectError("cancelled");
    info->Push().Forget();
    Settle();
    // The back key cancels the behaviour from outside, which logs an error and a warning, unlike
    // the close button above.
    player.Back();
    Settle();
    EXPECT_EQ(Stack(), "RootView");
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("Closing view!")));
}

} // namespace

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
