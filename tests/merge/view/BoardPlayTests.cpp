/*
 * Plays the board through its scene: simulated touches go in, and positions, sprites and markers
 * of the cell views come out. Open builds a run whose unlisted cells are empty, Pixel gives the
 * place of a cell on the screen, and ExpectViewsMatchModel compares the views with the model.
 * Views trail the model while animations run, so a test checks in the middle of a movement on
 * purpose and otherwise lets it finish with Settle or Wait.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "merge/view/TransformExtensions.h"
#include "merge/view/board/InputController.h"
#include "merge/view/board/SelectController.h"
#include "merge/view/effects/CollectibleParticleEffect.h"
#include "merge/view/effects/MergeSuggestions.h"
#include "support/merge/view/BoardViewTest.h"

namespace Bramblewick::MergePackage {
namespace {

using testing::ElementsAre;

class BoardPlayTest : public BoardViewTest {
protected:
    Vec2 PositionOf(int x, int y) const { return View(x, y)->Object().WorldPosition(); }
    bool Outlined(int x, int y) const { return PartOf(x, y, "Icon")->OutlineWidth > 0; }
    bool IsSelected(int x, int y) const { return Grid->GetSelectController()->GetSelectedCell() == View(x, y); }
    // Looks at the first image below the select controller, so the frame has to stay the first one
    // there.
    bool FrameShows() const { return Grid->GetSelectController()->Object().GetInDescendants<Image>()->Enabled(); }
    Sprite Ground(int x, int y) const { return Grid->GetCellAt(x, y)->Object().Get<Image>()->GetSprite(); }
    // Builds the sprite by reading the name as a JSON string, so the name may not hold quotes or
    // backslashes.
    static Sprite Named(const std::string& name) { return FromJson<Sprite>('"' + name + '"'); }
};

TEST_F(BoardPlayTest, DraggingOntoAnEqualItemPreviewsTheMergeAndItsResultCanBeDraggedAtOnce) {
    Open({"wheat twig wheat wheat"});
    Hand.PressAt(Pixel(0, 0));
    Hand.MoveTo(Pixel(1, 0), 3);
    EXPECT_FALSE(Outlined(1, 0));
    EXPECT_FALSE(Player::Exists("TargetGlow"));

    // Passing over the wheat in column 3 first shows that the outline leaves a target as soon as
    // the finger moves on.
    Hand.MoveTo(Pixel(3, 0), 3);
    Hand.MoveTo(Pixel(2, 0));
    EXPECT_TRUE(Outlined(0, 0) && Outlined(2, 0));
    EXPECT_FALSE(Outlined(3, 0));
    EXPECT_TRUE(Player::Exists("DraggedGlow"));
    EXPECT_LT(glm::distance(Player::PositionOf("TargetGlow"), Pixel(2, 0)), 0.1f);

    Hand.Release();
    EXPECT_TRUE(IsSelected(2, 0));
    EXPECT_FALSE(Player::Exists("TargetGlow"));
    // No Settle comes before this drag: the new dough must follow the finger while its merge
    // effects are still running, and the sparkles have to travel with it.
    DragCell({2, 0}, {4, 4});
    EXPECT_TRUE(Shows(4, 4, "Sparkles"));
    Settle();
    EXPECT_EQ(Shown(4, 4), "dough");
    ExpectViewsMatchModel();
}

TEST_F(BoardPlayTest, DragsStayAccurateWhenTheWindowChangesSize) {
    Open({"wheat"});
    Vec2i at{0, 0};
    // Each round starts at the cell where the last one ended, so an error in one window shape
    // carries into the next.
    for (const auto& [window, to] :
         {std::pair{Vec2i(1080, 2340), Vec2i(6, 8)}, {{900, 600}, {1, 7}}, {{540, 960}, {5, 0}}}) {
        Screen::SetSize(window.x, window.y);
        // The layout needs frames to follow the new window size before positions are read.
        RunFrames(2);
        const auto cells = Root->Find("Board/Cells");
        // The lower edge of the cells stays at the same height in all three window shapes.
        EXPECT_NEAR(cells->LocalPosition().y - cells->Size().y / 2, 192, 0.1);

        Hand.PressAt(Pixel(at.x, at.y));
        Hand.MoveTo(Pixel(to.x, to.y), 6);
        RunFrames(2);
        EXPECT_LT(glm::distance(PositionOf(at.x, at.y), Pixel(to.x, to.y)), 3);
        Hand.Release();
        Settle();
        EXPECT_EQ(Shown(to.x, to.y), "wheat");
        at = to;
    }
}

TEST_F(BoardPlayTest, ASmallMovementIsATapAndALostTouchOrADropOffTheBoardSendsTheItemHome) {
    Open({"wheat"});
    int drags = 0;
    Root->Get<InputController>()->OnDragStart.Add(Root.Get(), [&](Vec2) { ++drags; });
    // Eight pixels are too few to start a drag, so the touch selects the item like a tap.
    Hand.DragAt(Pixel(0, 0), Pixel(0, 0) + Vec2(8, 0), 2);
    RunFrame();
    EXPECT_EQ(drags, 0);
    EXPECT_TRUE(IsSelected(0, 0) && FrameShows());

    Hand.PressAt(Pixel(0, 0));
    Hand.MoveTo(Pixel(3, 3), 3);
    // A lost touch hides the frame while the item flies home. The frame returns once the item has
    // arrived, and the selection is kept.
    Hand.CancelTouches();
    EXPECT_FALSE(FrameShows());
    Settle();
    EXPECT_TRUE(IsSelected(0, 0) && FrameShows());
    EXPECT_FALSE(Outlined(0, 0));

    Hand.DragAt(Pixel(0, 0), {270, 900});
    Settle();
    // The cancelled drag counts as one and the drop off the board as the other; the small movement
    // added none.
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(Shown(0, 0), "wheat");
    ExpectViewsMatchModel();
}

TEST_F(BoardPlayTest, LocksShowTheirOwnPicturesAndAMergeBesideTheGrassRevealsItsItem) {
    Open({"wheat m:wheat n:twig 5:log pie"});
    EXPECT_EQ(Ground(0, 0), Named("board/cell_light"));
    EXPECT_EQ(Ground(1, 0), Named("board/cell_dark"));
    EXPECT_EQ(Ground(2, 0), Named("board/lock_grass"));
    EXPECT_EQ(Player::TextOf(Grid->GetCellAt(3, 0)), "5");
    // Grass and the level lock hide their item, while a web shows it in grey. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_THAT((std::array{Shown(1, 0), Shown(2, 0), Shown(3, 0)}), ElementsAre("wheat", ".", "."));
    EXPECT_TRUE(Shows(1, 0, "Cobweb") && PartOf(1, 0, "Icon")->Greyscale() > 0);
    EXPECT_TRUE(Shows(4, 0, "Crown") && !Shows(0, 0, "Crown"));
    DragCell({1, 0}, {1, 3});
    // A webbed item does not leave its cell, not even partly, when it is dragged.
    EXPECT_EQ(PositionOf(1, 0), Pixel(1, 0));

    Journal entries;
    Visual->EventDistributor().OnBoardUpdated.Add(
        Root.Get(), [&](ActionType action, const CellList&) { entries.push_back(EnumName(action)); });
    DragCell({0, 0}, {1, 0});
    // Other actions may surround these three, so just their sequence is checked.
    EXPECT_THAT(fmt::format("{0}", fmt::join(entries, " ")), testing::HasSubstr("Selected Merged Unlocked"));
    EXPECT_TRUE(Grid->GetCellAt(2, 0)->Object().Get<ClipPlayer>()->IsPlaying());
    Settle();
    EXPECT_TRUE(!Shows(1, 0, "Cobweb") && PartOf(1, 0, "Icon")->Greyscale() == 0);
    // The neighbour has gone from grass to web, so its twig can be seen but is still locked.
    EXPECT_TRUE(Shows(2, 0, "Cobweb"));
    EXPECT_EQ(Shown(2, 0), "twig");
}

TEST_F(BoardPlayTest, AProducerUnlockedByLevelShowsItsMarkerAndItsProductsArcFromIt) {
    Open({"1:mill .", "pie pie"});
    // The player already has level 1, so this lock is open from the start and the marker shows at
    // once.
    EXPECT_TRUE(Shows(0, 0, "Ready"));
    TapCell(0, 0);
    TapCell(0, 0);
    RunFrames(5);
    // The view belongs to its new cell right after the tap, but it is still on its way: left of
    // the cell and more than 20 above it.
    EXPECT_EQ(Shown(1, 0), "wheat");
    EXPECT_LT(PositionOf(1, 0).x, Pixel(1, 0).x);
    EXPECT_GT(PositionOf(1, 0).y, Pixel(1, 0).y + 20);
    Settle();
    ExpectViewsMatchModel();
}

TEST_F(BoardPlayTest, ItemsFromTheWorldStartAtTheirProducerAndVanishIntoTheButtonOfAHiddenBoard) {
    Open({"mill"});
    const auto producer = World->Items.at(FakeWorld::ProducerId);
    producer->Object().SetWorldPosition({100, 900, 0});
    Merge->ProducerTouched(At(3, 3), At(0, 0)->Item(), producer.Get());
    // The mill is in column 0, so an item further right must be the new one.
    const CellPtr made = *std::ranges::find_if(Merge->MergeModel().GetBoard(),
                                               [](const CellPtr& cell) { return cell->Item() && cell->X() > 0; });
    // Measured before another frame runs, so this is the starting point of the flight.
    EXPECT_LT(glm::distance(PositionOf(made->X(), made->Y()), {100, 900}), 0.1f);

    Hand.Tap("HideBoardButton");
    Settle();
    Merge->ProducerTouched(At(6, 8), At(0, 0)->Item(), producer.Get());
    const auto& views = Root->Find("Board/Items")->Children();
    // The newest view is the last child. With the board hidden it has no visible cell to fly to,
    // so it shrinks to nothing on the button that shows the board.
    const SceneObject& flying = *views.back();
    ASSERT_TRUE(RunUntil([&] { return flying.LocalScale().x == 0; }, 2));
    EXPECT_LT(glm::distance(Vec2(flying.WorldPosition()), Player::PositionOf("ShowBoardButton")), 5);
    Settle();
    ExpectViewsMatchModel();
}

TEST_F(BoardPlayTest, AFlightOffTheBoardWithoutDurationStillEndsOnItsTarget) {
    Open({"log"});
    const Ref<SceneObject> target = &World->Items.at(1)->Object();
    target->SetWorldPosition({300, 880, 0});
    const Vec3 home = View(0, 0)->Object().WorldPosition();
    // A duration of zero or less leaves no time to divide by. The callback still has to come, with
    // the view exactly on the target.
    for (const float time : {0.0f, -1.0f}) {
        Tuning().BoardToWorldSettings.MovementTime = time;
        // The round before left the view on the target, which would make the next landing true
        // from the start.
        View(0, 0)->Object().SetWorldPosition(home);
        std::optional<Vec3> landing;
        View(0, 0)->AnimateToWorld(0, target, false, [&landing](CellItemController& view, const CellPtr&, Vec3) {
            landing = view.Object().WorldPosition();
        });
        ASSERT_TRUE(RunUntil([&landing] { return landing.has_value(); }, 1));
        EXPECT_EQ(*landing, Vec3(300, 880, 0)) << time;
    }
}

TEST_F(BoardPlayTest, ViewsKeepUpWithHundredsOfRapidActions) {
    // Stock and energy exceed the 480 steps of the whole test, so the mill does not run dry.
    Config("mill").Production.RechargeCount = 1000;
    NewPlayer.CurrentEnergy = 1000;
    AddOrder(1, "wanted", {"dough", "wheat", "plank"});
    Open({"mill wheat wheat twig", "twig twig dough dough", "wheat . log"});
    const auto anyCell = [] { return Vec2i(Random::Range(0, 4), Random::Range(0, 3)); };
    for (int round = 0; round < 12 && !HasFailure(); ++round) {
        for (int step = 0; step < 40; ++step) {
            const Vec2i cell = anyCell();
            const Vec2i other = anyCell();
            // Of eight equal chances, one sells, one drags in the model without touching the
            // views, two produce and four drag by hand. Model and touch actions therefore overlap
            // while earlier animations are still running.
            switch (Random::Range(0, 8)) {
            case 0:
                Merge->SellItem(cell.x, cell.y);
                break;
            case 1:
                Merge->HandleDrag(cell, other);
                break;
            case 2:
            case 3:
                // The search result is used unchecked. It relies on the mill staying on the board,
                // where drags can move it but a sale is refused.
                Merge->ProducerTouched(
                    *std::ranges::find_if(Merge->MergeModel().GetBoard(), [](const CellPtr& candidate) {
                        return candidate->Item() && candidate->Item()->Config().IsProducer;
                    }));
                break;
            default:
                Hand.DragAt(Pixel(cell.x, cell.y), Pixel(other.x, other.y), 1);
            }
        }
        // Long enough for the running animations to end before views and model are compared.
        Wait(1.5f);
        ExpectViewsMatchModel();
        const CellList wanted = Merge->GetOrdersList().at(0)->GetHighlightedCells();
        for (const CellPtr& cell : Merge->MergeModel().GetBoard()) {
            EXPECT_EQ(Shows(cell->X(), cell->Y(), "OrderFrame"), Lists::Contains(wanted, cell))
                << cell->X() << "," << cell->Y();
        }
    }
}

TEST_F(BoardPlayTest, AnIdleBoardNudgesAPairAgainAndAgainUntilATap) {
    Open({"wheat . wheat pie"});
    const auto nudged = [&] {
        // Both items have to lean towards each other by more than 4 pixels.
        return PositionOf(0, 0).x > Pixel(0, 0).x + 4 && PositionOf(2, 0).x < Pixel(2, 0).x - 4;
    };
    // A failed wait also lets its 2 seconds pass, so the first nudge must fall between 2 and 4
    // seconds after the board opens.
    EXPECT_FALSE(RunUntil(nudged, 2));
    ASSERT_TRUE(RunUntil(nudged, 2));
    Settle();
    ASSERT_TRUE(RunUntil(nudged, 3));

    TapCell(3, 0);
    ExpectViewsMatchModel();
    EXPECT_FALSE(RunUntil(nudged, 1));

    // Forcing a suggestion skips most of the idle time, so one second is enough once nothing is
    // selected.
    Root->Get<MergeSuggestions>()->ForceMergeSuggestion();
    Merge->Unselect();
    EXPECT_TRUE(RunUntil(nudged, 1));
}

TEST_F(BoardPlayTest, TheCollectableMarkerFollowsOnlyTheLastLevel) {
    Open({"bolt bolt coin"});
    Root->Get<CollectibleParticleEffect>()->Initialise(*Visual);
    DragCell({0, 0}, {1, 0});
    DragCell({2, 0}, {3, 0});
    // Two bolts merge into the last level and get the marker. A coin can be collected too, but
    // more levels follow it, so it gets none.
    EXPECT_TRUE(Shows(1, 0, "Glitter"));
    EXPECT_FALSE(Shows(3, 0, "Glitter"));
    Settle();
    TapCell(1, 0);
    TapCell(1, 0);
    EXPECT_FALSE(Shows(1, 0, "Glitter"));
    ExpectViewsMatchModel();
}

TEST_F(BoardPlayTest, PointsMapToTheNearestCellWithHalvesGoingToEven) {
    Open({"."});
    const float side = View(0, 0)->Object().Size().x;
    // The middle of the board is cell 3,4, so the point lies at 3 - 2.5 = 0.5 and 4 - 2.5 = 1.5.
    // Halves go to the even number, which gives 0 and 2; rounding up would give 1 and 2.
    EXPECT_EQ(Grid->GetCellIndices({-2.5f * side, -2.5f * side}), Vec2i(0, 2));
    // Points outside are not clamped: 3 + 4 = 7 and 4 - 5 = -1. GetCellAt answers such indices
    // with nothing.
    EXPECT_EQ(Grid->GetCellIndices({4 * side, -5 * side}), Vec2i(7, -1));
    EXPECT_FALSE(Grid->GetCellAt(7, 0) || Grid->GetCellAt(0, -1));
}

TEST_F(BoardPlayTest, ALockedBoardTogglesOnlyWhenForcedAndFlipsItsFlagAfterTheEvent) {
    Open({"."});
    std::vector<std::pair<bool, bool>> heard;
    BoardController::OnBoardDisplayChange().Add(Root.Get(),
                                                [&](bool shown) { heard.emplace_back(shown, Grid->BoardShown()); });
    Grid->LockBoard();
    Hand.Tap("HideBoardButton");
    EXPECT_TRUE(heard.empty());
    Grid->ChangeBoardDisplay(true);
    Settle();
    // The event already announces false while BoardShown still answers true, so a listener can
    // tell the old state from the new one.
    EXPECT_THAT(heard, ElementsAre(std::pair(false, true)));
    EXPECT_TRUE(Player::CanTap("ShowBoardButton"));
}

TEST_F(BoardPlayTest, ARunThatEndsDuringTheBuildLeavesNoViews) {
    Open({"wheat"});
    // Views are built over several frames. One and three frames stop the build at different
    // points, and the drag in between sends an update to a board that is only partly there.
    for (const int frames : {1, 3}) {
        Merge->LeaveGame();
        StartRun();
        RunFrames(frames);
        Merge->HandleDrag({0, 0}, {0, 0});
        Merge->LeaveGame();
        // Gives a build that was not stopped the time to show itself by adding views after the run
        // has ended.
        RunFrames(8);
        EXPECT_FALSE(Grid->GetCellAt(0, 0));
        EXPECT_EQ(Root->Find("Board/Items")->ChildCount(), 0);
    }
}

TEST_F(BoardPlayTest, TransformHelpersWalkLiveChildrenAndKeepLocalValues) {
    const auto parent = Spawn(R"({"position": [50, 0], "size": [200, 200], "pivot": [0, 0], "layer": "UI"})");
    const auto child = TransformExtensions::CreateChild(*parent, "First");
    EXPECT_EQ(child->WorldPosition(), Vec3(50, 0, 0));
    Journal seen;
    for (const auto each : TransformExtensions::GetChildren(*parent)) {
        seen.push_back(each->Name());
        if (each == child) {
            // Added while the loop is running. The walk must still reach it, so it cannot work on
            // a copy of the list.
            TransformExtensions::CreateChild(*parent, "Second")->Add<Image>();
        }
    }
    EXPECT_THAT(seen, ElementsAre("First", "Second"));

    const auto other = Spawn(R"({"position": [7, 8], "scale": 2})");
    // The child takes over the local position 7,8 but keeps its parent at 50,0, which puts it at
    // 57,8. The next call moves the other object under that parent with its local values kept, so
    // it ends at the same point.
    TransformExtensions::SetLocals(*child, *other);
    EXPECT_EQ(child->WorldPosition(), Vec3(57, 8, 0));
    TransformExtensions::SetParentMaintainLocals(*other, parent);
    EXPECT_EQ(other->WorldPosition(), Vec3(57, 8, 0));
    TransformExtensions::Match(*child, *parent);
    EXPECT_EQ(child->LocalPosition(), Vec3(0));

    TransformExtensions::DestroyChildrenWithComponent<Image>(*parent);
    // The list of children is read a frame later, when the object with the image has gone.
    RunFrame();
    EXPECT_THAT(parent->ChildList(), ElementsAre(child, other));
}

} // namespace
} // namespace Bramblewick::MergePackage
