/*
 * Drives the debug console as a player would, through taps, keypad and holds, and calls its
 * options directly where the way there does not matter. DebugConsoleTest boots the game with a
 * known entry code and registers the options. Jumps and the reset end in a quit request, so those
 * tests restart the game before they look at the state, which then comes from what was saved.
 * AreaJumpTest goes further and lets a scripted player play on from the area it lands in.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "game/debug/DebugConsole.h"
#include "game/debug/DebugOptionRegistry.h"
#include "game/debug/DebugOptions.h"
#include "game/debug/DebuggerController.h"
#include "merge/model/config/AssetConfigProvider.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "support/engine/RecordingDesktop.h"
#include "support/game/GameSceneTest.h"
#include "support/game/ScriptedPlayer.h"
#include "support/telemetry/services/Journals.h"

namespace Bramblewick {
namespace {

using namespace MergePackage;
using testing::IsEmpty;

class DebugConsoleTest : public GameSceneTest {
protected:
    void SetUp() override {
        // The settings have to be in place before Boot, and the tests enter this code digit by
        // digit.
        WriteAsset("data/DebugConsoleSettings.json", R"({"type": "DebugConsoleSettings", "EntryCode": "907"})");
        Boot();
        // Registered after Boot, so that the options go to the registry of the running game.
        Options().RegisterWith(DebugOptionRegistry::Current());
    }

    static DebugOptions& Options() { return DebugOptions::Instance(); }
    static int Level() { return BootManager::Instance()->PlayerState().CurrentLevel; }
    static bool IsOpen() { return Player::Exists("Console/Panel"); }

    void TapTrigger(int times) {
        for (int i = 0; i < times; ++i) {
            Hand.TapAt({5, 5});
        }
    }

    void Enter(std::string_view code) {
        for (const char digit : code) {
            Hand.Tap(fmt::format("Key{0}", digit));
        }
    }

    // Checks that the action asked to quit, lets the frame finish and starts the game again from
    // its saved data.
    void ExpectQuitAndRestart() {
        EXPECT_TRUE(Runtime::Current().QuitRequested());
        RunFrame();
        Restart();
    }
};

TEST_F(DebugConsoleTest, ThreeQuickTapsAndTheRightCodeLeadToTheActions) {
    TapTrigger(2);
    Skip(1);
    TapTrigger(2);
    // Four taps were made, but the pause splits them into two and two. The next tap is the third
    // in quick succession and opens the panel.
    EXPECT_FALSE(IsOpen());
    TapTrigger(1);
    Enter("90");
    // Completes a wrong code of the full length. That the right one works straight after shows
    // that the failed digits were discarded.
    Enter("8");
    EXPECT_FALSE(Player::Exists("GiveCoins"));
    Enter("907");
    Hand.Tap("GiveCoins");
    Hand.Tap("GiveEnergy");
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Energy(), 200);

    Hand.Tap("Console//Close");
    TapTrigger(3);
    // The recorder has to be there before the crash actions are tapped, because the test counts
    // what reaches it.
    const auto desktop = RecordingDesktop::Install();
    for (const char* error : {"Force crash 2", "Index out of range"}) {
        ExpectError(error);
    }
    for (const char* action : {"ForceCrash", "ForceCrash2", "ForceNativeError", "ForceNonFatal"}) {
        Hand.Tap(action);
    }
    EXPECT_EQ(desktop->Crashes, 1);
    EXPECT_THAT(desktop->NativeErrors, testing::ElementsAre("NativeErrorTest"));
    EXPECT_THAT(Telemetry::CallsIn("crash-reports"), testing::Contains(testing::HasSubstr("forced non fatal")));
}

TEST_F(DebugConsoleTest, HoldingATouchOnNoControlTogglesThePanelOnce) {
    const auto desktop = RecordingDesktop::Install();
    const auto hold = [this](Vec2 pixel, float seconds) {
        DebuggerController& debugger = *Scenes::Find<DebuggerController>();
        Hand.PressAt(pixel);
        // Time advances in quarter seconds with a check after each frame, so a hold of 2.5 seconds
        // takes 10 checks and one of 7 seconds takes 28.
        for (float held = 0; held < seconds; held += 0.25f) {
            RunFrame(0.25f);
            debugger.CheckTapAndHold();
        }
        Hand.CancelTouches();
        RunFrames(2);
        // This check sees that the touch has ended, so the next hold starts from nothing.
        debugger.CheckTapAndHold();
    };
    // A hold on a button must not count, and the one after it is on free ground but too short.
    hold(Player::PositionOf("ShowBoardButton"), 4);
    hold({200, 500}, 2.5f);
    EXPECT_FALSE(IsOpen());
    hold({200, 500}, 7);
    EXPECT_TRUE(Player::Exists("Keypad"));
    // The last hold goes on well after the panel has opened. A second toggle would close it again
    // and vibrate twice.
    EXPECT_EQ(desktop->Vibrations, 1);
}

TEST_F(DebugConsoleTest, QuestItemsMakeEveryOpenOrderCompletable) {
    Options().GiveAllQuestItems();
    // With no open orders the loop below would pass without checking anything.
    ASSERT_THAT(Merge().GetOrdersList(), testing::Not(IsEmpty()));
    for (const OrderPtr& order : Merge().GetOrdersList()) {
        EXPECT_TRUE(order->CanBeCompleted()) << order->Key();
    }
}

TEST_F(DebugConsoleTest, EachJumpRelaunchesIntoItsAreaWithTheEarlierOnesRestored) {
    Give("Honey__0");
    const OrdersConfiguration orders = AssetConfigProvider().GetOrdersConfig();
    std::vector<std::string> earlier;
    int level = 1;
    for (const auto jump :
         {&DebugOptions::SetToArea2, &DebugOptions::SetToArea3, &DebugOptions::SetToArea4, &DebugOptions::SetToArea5}) {
        // The task is stored before each jump, yet has to be on offer after it, so a jump must not
        // carry this state over.
        Preferences::SetString("TasksState", R"(["CottageGarden_AppleTree"])");
        (Options().*jump)();
        ExpectQuitAndRestart();
        // Reads the level just skipped and then moves on to the one jumped to: after the first
        // jump it takes the orders of level 1 and leaves level at 2. The list of earlier orders
        // grows from jump to jump.
        for (const OrderDataPtr& order : orders.GetConfigForLevel(level++)->ScriptedOrders) {
            earlier.push_back(order->Key);
            EXPECT_TRUE(WorldObject(order->Items.at(0).WorldObjectID).IsShown()) << order->Key;
        }
        EXPECT_EQ(PlayerState::Load(), (PlayerState{level, 100, 100}));
        EXPECT_EQ(Merge().GetCompletedOrders(), earlier);
        EXPECT_EQ(Merge().GetOrdersList().at(0)->Key(), orders.GetConfigForLevel(level)->ScriptedOrders.at(0)->Key);
        EXPECT_EQ(Merge().TaskController()->AvailableTasks().at(0)->Key, "CottageGarden_AppleTree");
        // The item was given once, before the first jump, so the board has to survive each
        // relaunch without loss or doubling.
        EXPECT_EQ(CountOnBoard("Honey__0"), 1);
    }
}

class AreaJumpTest : public DebugConsoleTest, public testing::WithParamInterface<int> {
protected:
    /// A jump skips the gift of a pantry, and the scripted player does not plan. A merge beside the board's covered
    /// half of one lays it open.
    void UncoverThePantry() {
        const auto pixelOf = [](Vec2i cell) {
            return Scenes::Find<BoardController>()->GetCellAt(cell.x, cell.y)->Object().WorldPosition();
        };
        const Vec2i besidePantry{4, 5};
        ShowBoard();
        // The first seed is moved to the cell beside the pantry, and the second is dropped onto it
        // to merge there.
        for (int seed = 0; seed < 2; ++seed) {
            Give("Flowers__0");
            Skip(1);
            const auto& board = Merge().MergeModel().GetBoard();
            // The seed already beside the pantry is passed over, or the second round could pick it
            // and drag it onto itself.
            const auto given = std::ranges::find_if(board, [&](const CellPtr& cell) {
                return cell->HasPlayableItem() && cell->GetCellData().ItemKey == "Flowers__0" &&
                       cell->Position() != besidePantry;
            });
            ASSERT_NE(given, board.end());
            Hand.DragAt(pixelOf((*given)->Position()), pixelOf(besidePantry), 4);
            Skip(1);
        }
    }
};

TEST_P(AreaJumpTest, LeavesANewPlayerAnAreaThatCanBePlayedToItsEnd) {
    TapTrigger(3);
    Enter("907");
    Hand.Tap(fmt::format("SetToArea{0}", GetParam()));
    ExpectQuitAndRestart();
    ASSERT_EQ(Level(), GetParam());

    UncoverThePantry();
    ScriptedPlayer robot(*this);
    // World orders never run out, so the player's patience alone would not end a hopeless game.
    const DateTime limit = Clock::UtcNow() + TimeSpan::FromHours(2);
    ASSERT_TRUE(robot.PlayUntil([&] { return Level() > GetParam() || Clock::UtcNow() > limit; })) << robot.Situation();
    // PlayUntil also succeeds when the time limit is reached, so this tells a finished area from a
    // game that went nowhere.
    ASSERT_GT(Level(), GetParam()) << robot.Situation();
    EXPECT_TRUE(SkipUntil([this] { return std::ranges::count(Logged(LogLevel::Info), "Start give rewards") == 1; }));
}

INSTANTIATE_TEST_SUITE_P(DebugConsole, AreaJumpTest, testing::Values(2, 3));

// Without the skipped gifts these take long to play, so the items are given.
TEST_F(DebugConsoleTest, TheLateAreasCanBeFinishedAfterAJump) {
    for (const auto jump : {&DebugOptions::SetToArea4, &DebugOptions::SetToArea5}) {
        (Options().*jump)();
        ExpectQuitAndRestart();
        const int area = Level();
        // Leaves one order, whose delivery is then only started, so that the AreaComplete popup
        // can be caught when it appears.
        DeliverNext(static_cast<int>(Merge().OrderController()->GetAllOrdersForCurrentLevel().size()) - 1);
        StartDelivery(Merge().GetOrdersList().at(0));
        EXPECT_TRUE(SkipUntil([] { return Player::Exists("AreaComplete"); })) << area;
        EXPECT_EQ(Level(), area + 1);
    }
}

TEST_F(DebugConsoleTest, TheResetRelaunchesAtLevelOneWithTasksBuyableAndTheTutorialDone) {
    // Starts from a later area with an item on the board and a completed task, so that the reset
    // has something to undo.
    Options().SetToArea2();
    ExpectQuitAndRestart();
    Give("Honey__0");
    Merge().TaskController()->DisplayTaskComplete(Merge().TaskController()->AvailableTasks().at(0));
    Skip(3);

    // With the fixture's own skipping off, it has to be the reset that keeps the Welcome step
    // away.
    SkipTutorial = false;
    // An update that the host has yet to store in this frame must not undo the reset.
    Give("Honey__0");
    Options().ResetAllSaveData();
    ExpectQuitAndRestart();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(CountOnBoard("Honey__0"), 0);
    EXPECT_FALSE(World().HasActiveWorldProducers());
    EXPECT_FALSE(Player::Exists("Welcome"));
    DeliverNext();
    EXPECT_EQ(Merge().TaskController()->AvailableTasks().at(0)->Key, "CottageGarden_AppleTree");
}

} // namespace
} // namespace Bramblewick
