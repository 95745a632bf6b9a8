/*
 * Checks the race that ViewActions runs between triggers, and the delay and button waits of
 * AsyncUtils. A test adds blocks made of a trigger and an action, calls RunAsync once, and
 * completes a trigger by hand; the winner's action leaves a note in ran. A ViewPath step can
 * instead name a block, which then runs without its trigger, or restrict the race to that block
 * when the step is interactive and the third constructor argument is true.
 */
#include "support/ui/navigation/NavigationTest.h"

#include "ui/navigation/actions/AsyncUtils.h"
#include "ui/navigation/actions/ViewActions.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ActionTest : public NavigationTest {
protected:
    // Builds a path of one step that starts at index 0, so consuming that step completes the path.
    static ViewPathPtr PathAt(std::string step, bool interactive = false, bool deeplink = false) {
        return std::make_shared<ViewPath>(false, interactive, deeplink, std::vector{std::move(step)}, 0);
    }

    ViewAction<> Note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }

    // Adds a block named "Pick" that accepts values from 0 up. The last argument turns the text
    // after the colon in a step into a value, and 99 in a result shows that no number could be
    // read.
    void AddPick(ViewActions& actions, const Async<int>& trigger) {
        actions.AddAction<int>(
            trigger, [this](int value) { ran.push_back("pick " + std::to_string(value)); }, nullptr,
            [](int value) { return value >= 0; }, "Pick",
            [](const std::string& text) { return Text::ParseInt(text).value_or(99); });
    }

    std::vector<std::string> ran;
    CompletionSource<> first;
    CompletionSource<int> pick;
};

TEST_F(ActionTest, TheFirstTriggerWinsAndTheOthersAreCancelledBeforeItsAction) {
    {
        ViewActions actions({}, nullptr, false, false);
        // Taken before the race so that the before-action can show that the losers are already
        // cancelled when it runs.
        const CancellationToken token = actions.Token();
        actions.RunBeforeAction([&] { ran.emplace_back(token.IsCancelled() ? "before" : "race still open"); });
        actions.AddAction([this] { return first.AsAsync(); }, Note("first"));
        actions.AddAction([](const CancellationToken& race) { return Delay(1, race); }, Note("delay"));
        AddPick(actions, pick.AsAsync());
        const Async<> race = actions.RunAsync();
        pick.SetResult(4);
        race.Result();
        EXPECT_FALSE(actions.WasForced());
        // The same ViewActions cannot be run a second time.
        EXPECT_EQ(actions.RunAsync().Status(), AsyncStatus::Failed);
    }
    // Completing a losing trigger after the actions are destroyed must not run its action any
    // more.
    first.SetResult();
    Settle();
    EXPECT_THAT(ran, ElementsAre("before", "pick 4"));
}

// When several triggers are complete from the start, the order of adding decides, so "earlier"
// beats "later".
TEST_F(ActionTest, TriggersThatAreCompleteAlreadyCountAndTheEarliestWins) {
    ViewActions actions({}, nullptr, false, false);
    actions.AddAction(first.AsAsync(), Note("pending"));
    actions.AddAction([] { return Async<>(); }, Note("earlier"));
    actions.AddAction(Async<>(), Note("later"));
    actions.RunAsync().Result();
    EXPECT_THAT(ran, ElementsAre("earlier"));
}

TEST_F(ActionTest, AStepForcesTheBlockThatItNames) {
    // Each case lists the notes expected, with an empty list meaning that the step is not used.
    // "Pick:1:4" yields 1, "Pick" falls back to 99, "Picks" shows that a name must match in full,
    // and a deeplink step forces nothing here.
    const std::vector<std::pair<ViewPathPtr, std::vector<std::string>>> cases{
        {PathAt("Pick:2"), {"before", "pick 2"}},
        {PathAt("Pick:1:4"), {"before", "pick 1"}},
        {PathAt("Pick"), {"before", "pick 99"}},
        {PathAt("Pick:3", /*interactive=*/true), {"before", "pick 3"}},
        {PathAt("Picks"), {}},
        {PathAt("Pick:2", false, /*deeplink=*/true), {}},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path->Path().front());
        ran.clear();
        ViewActions actions({}, path, false, false);
        // The step may be consumed only after the before-action, so the path must still be open at
        // this point.
        actions.RunBeforeAction([&] { ran.emplace_back(path->Completed() ? "consumed too early" : "before"); });
        AddPick(actions, pick.AsAsync());
        // With two blocks of the same name, the one added first is forced.
        actions.AddAction(first.AsAsync(), Note("same name"), "Pick");
        // Neither trigger is ever completed, so the race can be over only if the step forced a
        // block.
        EXPECT_EQ(actions.RunAsync().IsDone(), !expected.empty());
        EXPECT_EQ(ran, expected);
        EXPECT_EQ(path->Completed(), !expected.empty());
        EXPECT_EQ(actions.WasForced(), !expected.empty());
    }
}

TEST_F(ActionTest, AnInteractiveStepWaitsForThePlayerToProduceItsValue) {
    const ViewPathPtr path = PathAt("Pick:2", /*interactive=*/true);
    // The path is shared by both rounds. Value 1 does not match the step, so the race ends with
    // nothing run and the step kept; value 2 then consumes it.
    for (const int value : {1, 2}) {
        const CompletionSource<int> answer;
        ViewActions actions({}, path, true, false);
        // This block is complete from the start and would win an open race, but the step asks for
        // another one.
        actions.AddAction(Async<>(), Note("other block"));
        AddPick(actions, answer.AsAsync());
        const Async<> race = actions.RunAsync();
        answer.SetResult(value);
        race.Result();
        EXPECT_EQ(path->Completed(), value == 2);
    }
    EXPECT_THAT(ran, ElementsAre("pick 2"));
}

TEST_F(ActionTest, ACancelledParentEndsTheRaceWithNothingRun) {
    const CancellationSource parent;
    // The parent stays cancelled after the first round, so the second one also shows that a forced
    // step does not run under a cancelled token.
    for (const ViewPathPtr& path : {ViewPath::None(), PathAt("Go")}) {
        ViewActions actions(parent.Token(), path, false, false);
        actions.RunBeforeAction(Note("before")).AddAction(first.AsAsync(), Note("go"), "Go");
        const Async<> race = actions.RunAsync();
        parent.Cancel();
        EXPECT_EQ(race.Status(), AsyncStatus::Succeeded);
    }
    EXPECT_THAT(ran, IsEmpty());
}

TEST_F(ActionTest, TheDefaultVerificationDecidesAdmissionAndResultChecks) {
    struct Case {
        std::optional<bool> Default, Own;
        bool Admitted;
    };
    const auto asFunction = [](std::optional<bool> answer) {
        // An absent answer becomes a null function, meaning that no verification was given.
        return answer ? ViewActions::Verification([answer] { return *answer; }) : nullptr;
    };
    // One true answer admits a block even if the other is false. A block without a true answer is
    // refused as soon as one answer is false, and admitted when there is none.
    for (const Case& c : std::vector<Case>{
             {{}, {}, true}, {{}, false, false}, {true, false, true}, {false, {}, false}, {false, true, true}}) {
        ran.clear();
        ViewActions actions({}, nullptr, false, false);
        actions.SetDefaultVerification(asFunction(c.Default)).AddAction(Async<>(), Note("ran"), asFunction(c.Own));
        const Async<> race = actions.RunAsync();
        EXPECT_EQ(race.IsDone(), c.Admitted) << "an empty race lasts one frame";
        RunFrame();
        EXPECT_TRUE(race.IsDone());
        EXPECT_EQ(!ran.empty(), c.Admitted);
    }
    for (const bool checksDropped : {false, true}) {
        ran.clear();
        ViewActions actions({}, nullptr, false, false);
        // The value -1 fails the block's own check and its action is not run, unless a default
        // verification is set, which drops that check.
        AddPick(checksDropped ? actions.SetDefaultVerification([] { return true; }) : actions,
                Async<int>::Completed(-1));
        actions.RunAsync().Result();
        EXPECT_EQ(!ran.empty(), checksDropped);
    }
}

TEST_F(ActionTest, AStepThatNamesAChildViewPushesIt) {
    // The block below has no name of its own; the step finds it through the name of its child
    // view.
    ViewActions actions({}, PathAt("Child"), false, false);
    const auto child = MakeView("Child");
    actions.AddAction(first.AsAsync(), child);
    const Async<> race = actions.RunAsync();
    EXPECT_EQ(Stack(), "RootView/Child");
    // The race stays open for as long as the child is on the stack, and ends shortly after the
    // pop.
    EXPECT_FALSE(race.IsDone());
    child->Pop();
    RunFrames(2);
    EXPECT_TRUE(race.IsDone());
}

TEST_F(ActionTest, DelaysEndQuietlyWhenCancelledAndFailWhenNegative) {
    const CancellationSource source;
    const Async<> brief = AsyncUtils::Delay(0.25f);
    const Async<> cancelled = AsyncUtils::Delay(60, source.Token());
    // The checks at 0.2 and 0.3 seconds lie on either side of the 0.25 second delay.
    RunSeconds(0.2f);
    EXPECT_FALSE(brief.IsDone());
    source.Cancel();
    RunSeconds(0.1f);
    EXPECT_TRUE(brief.IsDone());
    EXPECT_EQ(cancelled.Status(), AsyncStatus::Succeeded);
    // A cancelled wait that has a result type yields the default value, here 0.
    EXPECT_EQ(AsyncUtils::WaitForCancellationToken<int>(source.Token()).Result(), 0);
    EXPECT_THROW(AsyncUtils::Delay(-1).Result(), std::out_of_range);
}

TEST_F(ActionTest, SecondsBecomeWholeMillisecondsCutTowardZero) {
    // 0.0015 seconds are 1.5 milliseconds and become 1, and -0.0009 becomes 0 rather than -1. A
    // value too large for an int is held at its maximum instead of overflowing.
    for (const auto& [seconds, milliseconds] : {std::pair{0.25f, 250},
                                                {0.0015f, 1},
                                                {0.0009f, 0},
                                                {-0.5f, -500},
                                                {-0.0009f, 0},
                                                {1e12f, std::numeric_limits<int>::max()}}) {
        EXPECT_EQ(AsyncUtils::WholeMilliseconds(seconds), milliseconds) << seconds;
    }
}

TEST_F(ActionTest, WaitForInputButtonYieldsTheTappedButtonOrOnCancellationTheFirstEntry) {
    const auto canvas = Spawn(R"({"template": "Ui/Canvas", "children": [{"name": "A", "template": "Ui/Button"},
        {"name": "B", "template": "Ui/Button", "position": [0, 300]}]})");
    const auto a = Player::Find<Button>("A");
    const auto b = Player::Find<Button>("B");
    // Null entries are passed over as long as at least one button remains; a list with nothing but
    // null fails.
    const auto tapped = AsyncUtils::WaitForInputButton({nullptr, a, b});
    player.Tap(b);
    EXPECT_EQ(tapped.Result(), b);

    const CancellationSource source;
    const auto cancelled = AsyncUtils::WaitForInputButton({a, b}, source.Token());
    source.Cancel();
    // Cancellation yields the first entry although nobody tapped it, so a caller must look at the
    // token to tell the two cases apart.
    EXPECT_EQ(cancelled.Result(), a);
    EXPECT_EQ(AsyncUtils::WaitForInputButton({Ref<Button>()}).Status(), AsyncStatus::Failed);
}

} // namespace

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
