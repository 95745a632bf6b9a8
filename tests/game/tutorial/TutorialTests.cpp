/*
 * Walks through the tutorial in two ways. The first fixture plays it by touch: its helpers find
 * cells in the merge model, turn them into points through the board view, and drag or tap there
 * until the expected step popup is up. The second fixture presets the flags of seen steps or
 * restarts the game between steps, and triggers the cues directly, so that a step can be checked
 * without playing up to it. Both judge progress by the step popups in the scene that are not
 * hiding.
 */
#include "engine/scene/Scenes.h"
#include "game/popups/PopupManager.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPopup.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "support/game/LaunchTest.h"

namespace Bramblewick {
namespace {

using namespace MergePackage;
using testing::ElementsAre;
using testing::IsEmpty;

/// The names of the step popups that are up and not leaving.
std::vector<std::string> StepsShown() {
    std::vector<std::string> names;
    for (const Ref<TutorialPopup>& popup : Scenes::FindAll<TutorialPopup>()) {
        if (!popup->Hiding()) {
            names.push_back(popup->Object().Name());
        }
    }
    return names;
}

class TutorialWalkTest : public LaunchTest {
protected:
    static CellList CellsWith(const std::string& itemKey) {
        CellList cells;
        // The playable check has to come first, because a cell can have a null item.
        std::ranges::copy_if(Merge().MergeModel().GetBoard(), std::back_inserter(cells), [&](const CellPtr& cell) {
            return cell->HasPlayableItem() && cell->Item()->Config().Key == itemKey;
        });
        return cells;
    }

    static Vec2 PixelOf(Vec2i cell) {
        return Scenes::Find<BoardController>()->GetCellAt(cell.x, cell.y)->Object().WorldPosition();
    }

    void DragCell(Vec2i from, Vec2i to) {
        Hand.DragAt(PixelOf(from), PixelOf(to), 4);
        Skip(0.6f);
    }

    /// Merges the lowest pair below `level`, or else taps the producer.
    void WorkTowards(const std::string& chain, int level, const std::string& producer) {
        // For level 2 this tries a pair of __0 first, then a pair of __1, whose merge gives the
        // wanted __2. For level 0 the loop does not run at all and the producer is tapped at once.
        for (int lower = 0; lower < level; ++lower) {
            if (const CellList pair = CellsWith(fmt::format("{0}__{1}", chain, lower)); pair.size() >= 2) {
                DragCell(pair[0]->Position(), pair[1]->Position());
                return;
            }
        }
        Hand.TapAt(PixelOf(CellsWith(producer).at(0)->Position()));
        Skip(0.6f);
    }

    // Here `count` is the total wanted on the board, not a number to add. Items already there are
    // counted, so asking for 1 and later for 2 produces just one more, and a call may return
    // without a move.
    void Make(const std::string& chain, int level, const std::string& producer, size_t count = 1) {
        for (int moves = 0; CellsWith(fmt::format("{0}__{1}", chain, level)).size() < count; ++moves) {
            // The limit turns a chain that no longer advances into a failure instead of an endless
            // loop. A fatal assertion returns from this helper only; the calling test goes on.
            ASSERT_LT(moves, 60) << chain;
            WorkTowards(chain, level, producer);
        }
    }

    void GiveOrder() {
        ASSERT_TRUE(SkipUntil([] { return Player::CanTap("Complete"); }));
        Hand.Tap("Complete");
        Skip(6);
    }

    void ExpectStep(const std::string& name) {
        // The whole list is compared, so a second popup beside the expected one also keeps the
        // wait from succeeding.
        ASSERT_TRUE(SkipUntil([&] { return StepsShown() == std::vector{name}; }, 10)) << name;
        Skip(0.5f);
    }

    /// A hint that lets touches through must not hide the cells they are meant for.
    static void ExpectBubbleClearOfTheCells(const std::string& step) {
        float cellsTop = 0;
        for (const CellPtr& cell : Merge().MergeModel().GetBoard()) {
            const Vec2i at = cell->Position();
            const auto corners = Scenes::Find<BoardController>()->GetCellAt(at.x, at.y)->Object().WorldCorners();
            // Corner 1 supplies the top edge of a cell and corner 0, below, the bottom edge of the
            // panel. The panel must therefore start at or above the highest cell.
            cellsTop = std::max(cellsTop, corners[1].y);
        }
        EXPECT_GE(Player::Find(step + "/Panel")->WorldCorners()[0].y, cellsTop) << step;
    }
};

TEST_F(TutorialWalkTest, ANewPlayerPassesAllEightStepsByTouchAndTheServerHearsOfEach) {
    Start();
    AcceptTerms();
    WaitForGame();
    ExpectStep("Welcome");
    EXPECT_FALSE(Player::CanTap("ShowBoardButton"));
    Hand.Tap("Welcome//Close");
    Hand.Tap("Welcome//Close");
    Skip(1);
    EXPECT_TRUE(Player::Exists("PlayArrow"));
    Hand.Tap("ShowBoardButton");
    EXPECT_FALSE(Player::Exists("PlayArrow"));

    ExpectStep("Produce");
    ExpectBubbleClearOfTheCells("Produce");
    Make("Flowers", 0, "GardenShed__1");
    EXPECT_THAT(StepsShown(), IsEmpty()) << "one seed packet is no pair yet";
    Make("Flowers", 0, "GardenShed__1", 2);
    ExpectStep("Merge");
    ExpectBubbleClearOfTheCells("Merge");
    Make("Flowers", 1, "GardenShed__1");
    ExpectStep("KeepMerging");
    Hand.Tap("KeepMerging//Close");
    Skip(0.5f);

    Make("Flowers", 2, "GardenShed__1", 2);
    ExpectStep("Orders");
    GiveOrder();
    ExpectStep("OrderCompleted");
    Hand.TapWhenReady("OrderCompleted//Close");
    Skip(0.5f);

    Make("Flowers", 3, "GardenShed__1");
    GiveOrder();
    // Make looks up its producer with at(0), which throws when no playable one is on the board, so
    // the toolbox is put in place before any timber is asked for.
    DragCell(CellsWith("Toolbox__0").at(0)->Position(), {3, 6});
    Make("Timber", 2, "Toolbox__1", 2);
    GiveOrder();
    ExpectStep("Tasks");
    Hand.Tap("HideBoardButton");
    Skip(1);
    EXPECT_LT(Scenes::FindByName("Steps")->Find("Tasks/Hand")->WorldPosition().y, 0) << "it leaves with the board";
    Hand.Tap("ShowBoardButton");
    Skip(1);
    Hand.Tap("TaskButton");
    EXPECT_THAT(StepsShown(), IsEmpty());
    Skip(0.5f);
    Hand.Tap("Task//Buy");

    ExpectStep("AppleTree");
    Skip(2);
    Hand.DragAt({100, 300}, {150, 280}, 4);
    Skip(1);
    // Two taps, yet one apple is expected: the first tap on a tree that is not selected only
    // selects it.
    for (int tap = 0; tap < 2; ++tap) {
        Hand.TapAt(Player::PositionOf("AppleTree/Hand"));
        Skip(1.5f);
    }
    EXPECT_EQ(CountOnBoard("Apples"), 1);
    EXPECT_THAT(StepsShown(), IsEmpty());

    std::vector<std::string> heard;
    // Each event names the step that is now due, together with the number of steps already behind
    // it. The list therefore opens with "1 Produce", once Welcome is done, and closes with a name
    // that has no popup.
    for (const Json& tracks : EventsNamed("Tutorial_step_entered")) {
        heard.push_back(tracks.value("tutorial_step_1", "") + " " + tracks.value("tutorial_step_name", ""));
    }
    EXPECT_THAT(heard, ElementsAre("1 Produce", "2 Merge", "3 KeepMerging", "4 Orders", "5 OrderCompleted", "6 Tasks",
                                   "7 AppleTree", "8 TutorialComplete"));
}

class TutorialResumeTest : public GameSceneTest {
protected:
    TutorialResumeTest() { SkipTutorial = false; }

    /// Starts the game of a player who has seen every step before this one.
    void BootBefore(TutorialType next) {
        // The loop has no end check, so `next` must be one of TutorialSteps. For Orders it marks
        // Welcome, Produce, Merge and KeepMerging; for the first step it marks nothing.
        for (auto step = TutorialSteps.begin(); *step != next; ++step) {
            Preferences::SetInt("TutorialStep" + EnumName(*step), 1);
        }
        Boot();
    }

    void ProduceTwice() {
        for (int i = 0; i < 2; ++i) {
            Merge().ProducerTouched(Merge().MergeModel().GetBoard().At(3, 4));
        }
    }
};

TEST_F(TutorialResumeTest, AfterARestartEachStepWaitsForItsCueAndNoneComesTwice) {
    // The cues must stay in the order of the steps, because the step shown in one round has to
    // count as seen before the next round can wait for its own cue.
    const std::vector<std::pair<std::string, std::function<void()>>> cues{
        {"Produce", [this] { ShowBoard(); }},
        {"Merge", [this] { ProduceTwice(); }},
        {"KeepMerging", [this] { ShowBoard(); }},
        {"Orders", [this] { GiveItemsFor(*Merge().GetOrdersList().at(0)); }},
        {"OrderCompleted", [this] { DeliverNext(); }},
    };
    Boot();
    EXPECT_THAT(StepsShown(), ElementsAre("Welcome"));
    for (const auto& [step, cue] : cues) {
        // No popup is closed before the restart. That it stays away afterwards shows that a step
        // counts as seen once it has appeared, not once it has been dismissed.
        Restart();
        Skip(1);
        EXPECT_THAT(StepsShown(), IsEmpty()) << "before " << step;
        cue();
        EXPECT_THAT(StepsShown(), ElementsAre(step));
    }
    Merge().UpdateCurrency(CurrencyName::Coins, 100, "Test");
    Restart();
    EXPECT_THAT(StepsShown(), ElementsAre("Tasks"));
    Restart();
    EXPECT_THAT(StepsShown(), IsEmpty());
    Reveal(110);
    EXPECT_THAT(StepsShown(), IsEmpty()) << "the scarecrow is no producer";
    Reveal(108);
    EXPECT_THAT(StepsShown(), ElementsAre("AppleTree"));
    Restart();
    ShowBoard();
    ProduceTwice();
    EXPECT_THAT(StepsShown(), IsEmpty());
}

TEST_F(TutorialResumeTest, TheOrdersStepIsSkippedWhenNoOrderCanBeCompletedAnyMore) {
    BootBefore(TutorialType::Orders);
    // The signal is raised although no items were given, so no order can be completed. The step
    // must then count as done without a popup, or the player would be stuck waiting for it.
    OrderController::OnOrderCompletable().Raise();
    Skip(1);
    EXPECT_THAT(StepsShown(), IsEmpty());
    EXPECT_TRUE(TutorialController::OrdersTutorialComplete());
}

TEST_F(TutorialResumeTest, TheTasksStepWaitsOutAnAreaPopupWhichLeavesThePlayArrow) {
    BootBefore(TutorialType::Tasks);
    PopupManager& popups = *PopupManager::Instance();
    popups.ShowHowToPlayPopup();
    popups.ShowAreaCompletePopup();
    // Raised twice while popups are up, to check that the waiting step still comes up only once.
    Merge().TaskController()->OnAvailableTaskChanged.Raise();
    Merge().TaskController()->OnAvailableTaskChanged.Raise();
    // Two popups were asked for, so after this dismissal the area popup is still due and the step
    // has to go on waiting.
    popups.DismissPopup();
    EXPECT_THAT(StepsShown(), IsEmpty());
    EXPECT_FALSE(Player::Exists("PlayArrow"));

    popups.DismissPopup();
    EXPECT_THAT(StepsShown(), ElementsAre("Tasks"));
    EXPECT_TRUE(Player::Exists("PlayArrow"));
    ShowBoard();
    EXPECT_FALSE(Player::Exists("PlayArrow"));

    // At this level, dismissing the area popup does not bring the arrow back, unlike the first
    // time, and the Tasks step already on show is left alone.
    BootManager::Instance()->UpdatePlayerLevel(3);
    popups.ShowAreaCompletePopup();
    popups.DismissPopup();
    EXPECT_FALSE(Player::Exists("PlayArrow"));
    EXPECT_THAT(StepsShown(), ElementsAre("Tasks")) << "only the task popup ends it";
}

} // namespace
} // namespace Bramblewick
