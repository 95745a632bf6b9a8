/*
 * Plays the sample app the way a person would, with taps, drags and typing, and compares the
 * screen with the scripted server, the saved preferences and the log. A test begins with Start, or
 * with Launch where the gate and the greeting are themselves under test, and uses Restart followed
 * by Start to see what survives a new run. Coins, items, tours and tasks are saved outside the
 * screen, so many checks wait until a change has arrived instead of reading it at once.
 */
#include "engine/data/Assets.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/OpacityGroup.h"
#include "game/startup/Launch.h"
#include "samples/Registration.h"
#include "samples/state/ExampleTaskManager.h"
#include "samples/state/ExampleUserState.h"
#include "support/net/connector/ScriptedServer.h"
#include "support/samples/SamplesTest.h"
#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick::Samples {
namespace {

using Jov::Core::AsyncNavigationSystem::AsyncNavigation;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SampleScreensTest : public SamplesTest {
public:
    // The values are row numbers in the list on the Goto tab, so their order must follow the order
    // on the screen. The same holds for Tour.
    enum Path { ToPlay, ToCreate, ToRemoveTeapot };
    enum Tour { PlayTour, ItemTour };

    // The button decides how the path is walked: Goto moves through it unaided, while Guide points
    // an arrow at each step and waits for the tap.
    void TapPath(Path path, const char* button) { Person.Tap(Rows("Content/Paths").at(path)->Find(button)); }
    void TapTour(Tour tour) { Person.Tap(Rows("Content/Tours").at(tour)); }

    /// Yields the notice's text.
    std::string DismissNotice() {
        // The text has to be read before the notice is closed. The wait at the end lets the view
        // underneath come back before the caller looks at it.
        AwaitView("InfoView");
        const std::string text = Player::TextOf("InfoView//Text");
        Player::Screenshot("samples-notice");
        Person.Tap("InfoView//Close");
        RunSeconds(3);
        return text;
    }

    /// Also after a second's wait, in which nothing must move on by itself.
    void ExpectArrowAt(const Player::Target& target) {
        RunSeconds(1.5f);
        EXPECT_TRUE(Player::Exists("OnboardingArrow"));
        // Compares positions and not names, so the arrow's frame must really lie on the target,
        // less than one unit away.
        EXPECT_LT(glm::distance(Player::PositionOf("OnboardingHighlight/Frame"), Player::PositionOf(target)), 1);
    }

    bool ServerHasItems(const std::string& items) {
        // Looks again until the write has arrived. The items are searched as plain text, so the
        // argument must match the server's JSON exactly, with its order of fields and without
        // spaces.
        return WaitUntil([&] {
            const auto rows = Server.Query("SELECT * FROM documents WHERE namespace = 'example-items'");
            return !rows.empty() && rows.front().Text(3).find(items) != std::string::npos;
        });
    }
};

TEST_F(SampleScreensTest, AFirstStartLeadsThroughTheTermsAndTheGreetingToTabsThatSwipe) {
    Launch();
    // Two frames are enough to show the splash view but come before the login, so the user id is
    // still 0.
    RunFrames(2);
    EXPECT_THAT(Player::TextOf("SplashView//Info"), HasSubstr("user id: 0"));
    Player::Screenshot("samples-gate");
    PassGate();
    EXPECT_FALSE(Player::Exists("SplashView"));

    for (const char* line : {"Welcome", "Three whole tabs", "guided tour"}) {
        RunSeconds(4);
        EXPECT_THAT(Player::TextOf("Box/Text"), HasSubstr(line));
        Player::Screenshot("samples-greeting");
        Person.Tap("Window/Continue");
    }
    RunSeconds(1);
    EXPECT_EQ(CurrentView(), "GotoTab");
    Player::Screenshot("samples-goto");

    // A drag to the right by 380 brings in the tab on the left, which is Home.
    Person.DragAt({100, 500}, {480, 500});
    AwaitView("HomeTab");
    Player::Screenshot("samples-home");

    Screen::SetSize(1920, 960);
    RunSeconds(1);
    // After the resize the tab must still be fully visible and centred: half of the new width of
    // 1920 is 960.
    EXPECT_EQ(Player::Find<OpacityGroup>("HomeTab")->Opacity(), 1);
    EXPECT_NEAR(Player::PositionOf("HomeTab/Play").x, 960, 1);
}

TEST_F(SampleScreensTest, AServerThatDemandsAnUpgradeKeepsTheTabsShut) {
    // The first start is an ordinary one, so the second is held up by nothing but the server's
    // demand.
    Start();
    ScriptedServer demanding;
    demanding.Always("user/login", ScriptedReply::Error("force upgrade"));
    ExpectError("force upgrade");
    Restart();
    // The app is launched by hand because it must connect to the demanding server and not to that
    // of the fixture. The types are registered after the restart and before the launch.
    RegisterSampleTypes();
    Bramblewick::Launch(demanding.Url(), SceneName);

    ASSERT_TRUE(WaitUntil([] { return Player::Exists("ForceUpdateView"); }));
    // Gives the tabs another second in which they could still appear wrongly.
    RunSeconds(1);
    EXPECT_FALSE(Player::Exists("TabContainer"));
    Player::Screenshot("samples-upgrade");
}

TEST_F(SampleScreensTest, AMatchCountsDownAndOnlyAWinPays) {
    Start();
    OpenTab(Home);
    std::set<bool> outcomes;
    int coins = 0;
    // The outcome of a match is not fixed, so matches are played until both a win and a loss have
    // been seen.
    while (outcomes.size() < 2) {
        Person.Tap("HomeTab/Play");
        AwaitView("GameView");
        for (const char* number : {"3", "2", "1"}) {
            EXPECT_EQ(Player::TextOf("Status"), number);
            // Each number stands for one second, so the third wait ends at the result.
            RunSeconds(1);
        }
        const bool won = Player::TextOf("Status") == "You win!";
        outcomes.insert(won);
        // A win adds 50 and a loss nothing: a loss followed by two wins would be expected to give
        // 0, 50 and 100.
        coins += won ? 50 : 0;
        EXPECT_TRUE(won || Player::TextOf("Status") == "You lose!");
        Player::Screenshot("samples-match");

        ASSERT_EQ(DismissNotice(), won ? "Game result: Win" : "Game result: Loss");
        EXPECT_EQ(CurrentView(), "HomeTab");
        // The cell is read after the server has the new balance, as the payment takes a while to
        // arrive.
        EXPECT_TRUE(WaitUntil([&] { return CoinsOnServer() == coins; }));
        EXPECT_EQ(Player::TextOf(CoinCell()), std::to_string(coins));
    }
}

TEST_F(SampleScreensTest, ATapOnACurrencyPaysButNeitherALinkNorAMalformedResultDoes) {
    // The link asks for the second tab and for a win of 500 coins. The tab is opened, but the
    // balance of 20 at the end shows that the coins were not paid.
    Application::SetLaunchUrl("bramblewick://SceneSwitcherView/SelectTab:1/GameResult:Win;Coin;500");
    Start();
    EXPECT_EQ(CurrentView(), "HomeTab");

    // An unknown currency, a negative amount and an amount that is not a number. The notice
    // appears for each of them, but the payment is refused with a warning.
    for (const std::string reward : {"Acorn;5", "Coin;-5", "Coin;many"}) {
        AsyncNavigation::Instance()->GoTo("TabContainer/GameResult:Win;" + reward);
        EXPECT_EQ(DismissNotice(), "Game result: Win");
        EXPECT_THAT(Logged(LogLevel::Warning).back(), HasSubstr("Not paying"));
    }

    CollectCoins(1);
    EXPECT_EQ(CoinsOnServer(), 20);
    EXPECT_EQ(Player::TextOf(CoinCell()), "20");
}

TEST_F(SampleScreensTest, TheHomeTabAsksForARatingOnce) {
    // Zero minutes make the question due on the first visit. The property is set before the start
    // so that the app reads it then.
    Server.SetProperty("RateUsConfig", R"({"MinMinutesAfterStart": 0})");
    Start();
    // Tapped directly, since the rating view and not the tab itself is what appears next.
    Person.Tap("Tabs/Tab1");
    AwaitView("RateUsView");
    Player::Screenshot("samples-rating");
    Person.Tap("RateUsView//Later");
    AwaitView("HomeTab");

    OpenTab(Items);
    OpenTab(Home);
    EXPECT_EQ(CurrentView(), "HomeTab");
}

TEST_F(SampleScreensTest, ItemsComeBackFromTheServerAfterTheLocalFilesAreWiped) {
    Start();
    // One collection brings 20 coins and one item costs 20, so three collections pay for exactly
    // these three items and leave nothing.
    CollectCoins(3);
    OpenTab(Items);
    for (const char* name : {"Teapot", "Kettle", "Teapot"}) {
        BuyItem(name);
    }
    Player::Screenshot("samples-items");
    // The names are checked at the top of each pass, so the second pass shows that Decline removed
    // nothing.
    for (const char* answer : {"Decline", "Accept"}) {
        EXPECT_THAT(ItemNames(), ElementsAre("Teapot", "Kettle", "Teapot"));
        // Taps the second Teapot. Removal must take the tapped row and not the first of that name,
        // or Kettle would come first afterwards.
        Person.Tap(Rows("ItemTab//List/Content").back());
        AwaitView("AcceptView");
        Player::Screenshot("samples-question");
        Person.Tap(std::string("AcceptView//") + answer);
        AwaitView("ItemTab");
    }
    EXPECT_THAT(ItemNames(), ElementsAre("Teapot", "Kettle"));
    // The server must have the items before the local files go, as it is then the one place left
    // to restore them from.
    ASSERT_TRUE(ServerHasItems(R"([{"name":"Teapot"},{"name":"Kettle"}])"));

    // Removing an item gives no coins back, so the balance is still 0.
    Person.Tap("Panel/Add");
    EXPECT_EQ(DismissNotice(), "Cannot afford item");

    // The app is stopped before its files are deleted and started again only afterwards, so it
    // cannot write them anew from memory.
    Quit();
    std::filesystem::remove_all(DataFolder() / "fernhold");
    std::filesystem::remove(DataFolder() / "preferences.db");
    Restart();
    Start();
    OpenTab(Items);
    EXPECT_TRUE(WaitUntil([] { return !ItemNames().empty(); }));
    EXPECT_THAT(ItemNames(), ElementsAre("Teapot", "Kettle"));
}

TEST_F(SampleScreensTest, AServerCopyThatComesLateReplacesTheListAndIsNotOverwritten) {
    Start();
    CollectCoins(1);
    OpenTab(Items);
    // Hands over the data as a late answer from the server would, while the list is already on the
    // screen.
    Assets::Load<ExampleUserStatePersistedData>("Samples/ExampleUserStatePersistedData")
        ->UpdateFromServerData(R"({"version": 7, "_items": [{"name": "Apple"}]})");
    BuyItem("Pear");
    EXPECT_THAT(ItemNames(), ElementsAre("Apple", "Pear"));
    // The purchase builds on the server's copy: version 7 becomes 8, and Pear is added behind
    // Apple.
    EXPECT_TRUE(ServerHasItems(R"({"version":8,"_items":[{"name":"Apple"},{"name":"Pear"}]})"));
}

TEST_F(SampleScreensTest, TheListClosesUpWhileARowShrinksAndLeavingMeanwhileHidesNoOtherRow) {
    Start();
    OpenTab(Items);
    Assets::Load<ExampleUserStatePersistedData>("Samples/ExampleUserStatePersistedData")
        ->UpdateFromServerData(R"({"version": 1, "_items": [{"name": "Apple"}, {"name": "Pear"}]})");
    RunFrames(2);
    // These references are kept over the change of tabs, so the checks at the end look at the very
    // row that was shrinking.
    const auto rows = Rows("ItemTab//List/Content");
    const Vec2 firstPlace = Player::PositionOf(rows[0]);
    const Vec2 secondPlace = Player::PositionOf(rows[1]);

    Person.Tap(rows[0]);
    AwaitView("AcceptView");
    Person.Tap("AcceptView//Accept");
    // Waits until the row is visibly smaller but not yet gone, so that the tab is left in the
    // middle of the animation.
    ASSERT_TRUE(RunUntil([&] { return rows[0]->LocalScale().y < 0.7f; }));
    // Positions grow upwards, so a larger y means that the second row is closing the gap.
    EXPECT_GT(Player::PositionOf(rows[1]).y, secondPlace.y + 10);
    OpenTab(Home);
    OpenTab(Items);

    EXPECT_THAT(ItemNames(), ElementsAre("Pear"));
    // The row object now shows Pear. Its scale and place must have been restored, or the remaining
    // item would be squeezed or out of line.
    EXPECT_EQ(rows[0]->LocalScale(), Vec3(1));
    EXPECT_NEAR(Player::PositionOf(rows[0]).y, firstPlace.y, 0.1);
}

TEST_F(SampleScreensTest, OnlyOkWithTwoCharactersAddsAnItemAndThePriceStaysPaid) {
    Start();
    CollectCoins(2);
    OpenTab(Items);

    Person.Tap("Panel/Add");
    AwaitView("CreateItemView");
    // One character but two bytes in UTF-8, so a length counted in bytes would wrongly let it
    // pass.
    Person.Type("CreateItemView//Input", "é");
    Person.TapAt(Player::PositionOf("CreateItemView//Ok"));
    RunSeconds(1);
    EXPECT_EQ(CurrentView(), "CreateItemView");
    // Typing goes on behind the first letter. The name is now long enough, and leaving with Cancel
    // must still add nothing.
    Person.Type("CreateItemView//Input", "clair");
    Player::Screenshot("samples-naming");
    Person.Tap("CreateItemView//Cancel");
    AwaitView("ItemTab");

    Person.Tap("Panel/Add");
    AwaitView("CreateItemView");
    Person.Type("CreateItemView//Input", "Unconfirmed");
    Person.Back();
    AwaitView("ItemTab");

    EXPECT_THAT(ItemNames(), IsEmpty());
    // Two collections gave 40 coins, and each of the two openings of the view cost 20, which is
    // not returned on leaving.
    EXPECT_TRUE(WaitUntil([this] { return CoinsOnServer() == 0; }));
}

TEST_F(SampleScreensTest, APathIsWalkedUnaidedOrWaitsForEachTap) {
    Start();
    CollectCoins(1);
    OpenTab(Goto);
    TapPath(ToCreate, "Goto");
    // The path stops here by itself, because the name has to come from the player.
    AwaitView("CreateItemView");
    Person.Type("CreateItemView//Input", "Teapot");
    Person.Tap("CreateItemView//Ok");
    AwaitView("ItemTab");

    OpenTab(Goto);
    TapPath(ToRemoveTeapot, "Guide");
    ExpectArrowAt("Tabs/Tab0");
    Player::Screenshot("samples-arrow-tab");
    // While the arrow points at another tab, this tap must have no effect.
    Person.Tap("Tabs/Tab1");
    EXPECT_EQ(CurrentView(), "GotoTab");
    OpenTab(Items);
    const Ref<SceneObject> teapot = Rows("ItemTab//List/Content").at(0);
    ExpectArrowAt(teapot);
    Player::Screenshot("samples-arrow-item");
    Person.Tap(teapot);
    AwaitView("AcceptView");
    // The tap on the row was the last guided step, so the question is answered without an arrow.
    EXPECT_FALSE(Player::Exists("OnboardingArrow"));
    Person.Tap("AcceptView//Accept");
    AwaitView("ItemTab");
    EXPECT_THAT(ItemNames(), IsEmpty());
}

TEST_F(SampleScreensTest, AGuidedRemovalOfAMissingItemIsPassedOver) {
    Start();
    TapPath(ToRemoveTeapot, "Guide");
    RunSeconds(1);
    OpenTab(Items);
    EXPECT_FALSE(Player::Exists("OnboardingArrow"));
    // A guide still waiting for the missing row would block this tap. The notice shows that the
    // screen is free again, and that there are no coins.
    Person.Tap("Panel/Add");
    EXPECT_EQ(DismissNotice(), "Cannot afford item");
}

TEST_F(SampleScreensTest, ThePlayTourGoesOnAfterARestartAndCanBeReplayed) {
    Start();
    TapTour(PlayTour);
    SkipDialogue();
    ExpectArrowAt("Tabs/Tab1");
    OpenTab(Home);
    ExpectArrowAt("HomeTab/Play");

    // Makes the rating question due as well, which must not push itself into the running tour.
    Server.SetProperty("RateUsConfig", R"({"MinMinutesAfterStart": 0})");
    Restart();
    Start();
    OpenTab(Home);
    OpenTab(Items);
    // The tour's next step is on the Home tab, so no arrow is shown here, and moving between the
    // tabs stays possible.
    EXPECT_FALSE(Player::Exists("OnboardingArrow"));
    OpenTab(Home);
    // Normally a tap here pays coins. While the arrow points at Play it is ignored, as the balance
    // of 0 confirms.
    Person.Tap(CoinCell());
    ExpectArrowAt("HomeTab/Play");
    EXPECT_EQ(CurrentView(), "HomeTab");
    EXPECT_EQ(Player::TextOf(CoinCell()), "0");
    Player::Screenshot("samples-arrow-play");

    Person.Tap("HomeTab/Play");
    SkipDialogue();
    EXPECT_EQ(CurrentView(), "GameView");
    EXPECT_EQ(Preferences::FindInt("SequenceProgress_PlayTour"), 4);

    Restart();
    Start();
    // The tour has been played to its end, so tapping it again starts from the first step and not
    // from the saved progress.
    TapTour(PlayTour);
    SkipDialogue();
    ExpectArrowAt("Tabs/Tab1");
}

TEST_F(SampleScreensTest, ATourStartedJustBeforeTheGreetingTakesTurnsWithIt) {
    Launch();
    PassGate();
    ASSERT_TRUE(RunUntil([] { return CurrentView() == "GotoTab"; }));
    // Three frames after the tab appears the greeting has not begun, so the tour gets in first.
    RunFrames(3);
    TapTour(PlayTour);
    SkipDialogue();
    // The second call gets through the other of the two dialogues, after which the tour can show
    // its arrow.
    SkipDialogue();
    ExpectArrowAt("Tabs/Tab1");
    OpenTab(Home);
}

TEST_F(SampleScreensTest, TheItemTourEndsWithAValidName) {
    Start();
    CollectCoins(1);
    OpenTab(Goto);
    TapTour(ItemTour);
    SkipDialogue();
    OpenTab(Items);
    ExpectArrowAt("Panel/Add");
    Person.Tap("Panel/Add");
    AwaitView("CreateItemView");

    // One letter is not a valid name, so the saved step stays at 2. The second letter moves it to
    // 3 without a tap on Ok.
    Person.Type("CreateItemView//Input", "T");
    EXPECT_EQ(Preferences::FindInt("SequenceProgress_ItemTour"), 2);
    Person.Type("e");
    EXPECT_EQ(Preferences::FindInt("SequenceProgress_ItemTour"), 3);
}

TEST_F(SampleScreensTest, GotoTapsCountOnceTowardsTheServersTasksAcrossRestarts) {
    // Loads the container on each call, so after the restart the checks see that of the new run
    // and not an old reference.
    const auto container = [](const std::string& name) {
        return Assets::Load<JOVTasks::BaseTasksContainers>("Samples/Tasks/" + name);
    };
    Start();
    EXPECT_EQ(container("Daily")->GetActiveTasks().size(), 2);
    EXPECT_EQ(container("Milestones")->GetTask("walk")->Name, "Walk five paths");
    // A second initialisation must not make later taps count twice, which the values of 1 below
    // would reveal.
    container("Milestones")->Initialize();
    TapPath(ToRemoveTeapot, "Goto");
    AwaitView("ItemTab");
    OpenTab(Goto);
    TapPath(ToPlay, "Guide");
    OpenTab(Home);
    ExpectArrowAt("HomeTab/Play");

    // The progress is read after a restart, so it must have been saved. One tap on Goto and one on
    // Guide leave both counters at 1.
    Restart();
    Start();
    EXPECT_THAT(container("Milestones")->GetProgress("walk")->Values, ElementsAre(1));
    EXPECT_THAT(container("Milestones")->GetProgress("shown")->Values, ElementsAre(1));
    EXPECT_TRUE(container("Milestones")->GetProgress("shown-play")->Completed);
}

} // namespace
} // namespace Bramblewick::Samples
