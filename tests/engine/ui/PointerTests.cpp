/*
 * Tests which objects a pointer reaches and which events they get for presses, drags, hovering and
 * cancelled touches. Recorder components write what they hear into the journal of the fixture,
 * while a simulated player moves, presses and releases on a small canvas. Other tests skip the
 * events and ask for the list of hits at a pixel, front to back, to check drawing order, masks,
 * groups and world objects.
 */
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/events/EventSystem.h"
#include "support/engine/Player.h"

namespace Bramblewick {
namespace {

using namespace testing;
using Journal = std::vector<std::string>;

class PressRecorder : public Component, public IPressHandler {
public:
    // The default leaves no journal, and Note writes through the pointer unchecked, so a recorder
    // must be given one before an event reaches it.
    explicit PressRecorder(Journal* journal = nullptr) : _journal(journal) {}

    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }

protected:
    void Note(const std::string& what) { _journal->push_back(Object().Name() + " " + what); }

private:
    Journal* _journal;
};

// Handles presses as well as drags, so one object can be both the pressed and the dragged one.
class DragRecorder : public PressRecorder, public IDragHandler {
public:
    using PressRecorder::PressRecorder;

    void OnDragBegin(const PointerEvent&) override { Note("begin"); }
    void OnDragEnd(const PointerEvent&) override { Note("end"); }
};

class HoverRecorder : public PressRecorder, public IHoverHandler {
public:
    using PressRecorder::PressRecorder;

    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

class UpdateRecorder : public PressRecorder {
public:
    using PressRecorder::PressRecorder;

    void OnUpdate() override { Note("update"); }
};

class PointerTest : public EngineTest {
protected:
    // The centre of a screen of 540 by 960 pixels, where Board, Tile, Face and Cover all lie.
    static constexpr Vec2 Middle{270, 480};

    Journal Heard;
    Player Hand{*this};
    // Must be declared before the references below, which are looked up in it. Tile has no image
    // of its own, so the pointer hits Face and the events climb from there. Cover comes last,
    // which puts it in front once it is switched on.
    Ref<SceneObject> Root = Spawn(R"({"name": "Canvas", "template": "Ui/Canvas", "children": [
        {"name": "Board", "size": [800, 800], "components": [{"type": "Image"}], "children": [
            {"name": "Tile", "size": [200, 200], "children": [
                {"name": "Face", "size": [200, 200], "components": [{"type": "Image"}]}]}]},
        {"name": "Cover", "active": false, "size": [300, 300], "components": [{"type": "Image", "opacity": 0}]}]})");
    Ref<SceneObject> Board = Root->Find("Board");
    Ref<SceneObject> Tile = Root->Find("Board/Tile");
    Ref<SceneObject> Cover = Root->Find("Cover");

    Journal TakeHeard() { return std::exchange(Heard, {}); }

    // Names the hits in the order they are returned, the frontmost first.
    static Journal NamesAt(Vec2 pixel) {
        Journal names;
        for (const PointerHit& hit : EventSystem::HitsAt(pixel)) {
            names.push_back(hit.Object->Name());
        }
        return names;
    }
};

TEST_F(PointerTest, UpGoesToThePressedObjectAndClickOnlyWhileOverIt) {
    Board->Add<PressRecorder>(&Heard);
    Tile->Add<PressRecorder>(&Heard);
    Hand.Tap("Face");
    // The nearest handler above Face takes the whole press, and Board hears nothing of it.
    EXPECT_THAT(TakeHeard(), ElementsAre("Tile down", "Tile up", "Tile click"));

    Hand.DragBy("Face", {150, 0});
    // The release happens outside the tile, which still gets its "up" but no "click".
    EXPECT_THAT(TakeHeard(), ElementsAre("Tile down", "Tile up"));

    // A disabled handler is passed over, so the press climbs on to Board.
    Tile->Get<PressRecorder>()->SetEnabled(false);
    Hand.Tap("Face");
    EXPECT_THAT(TakeHeard(), ElementsAre("Board down", "Board up", "Board click"));
}

TEST_F(PointerTest, ADragKeepsItsOwnPressButCancelsAnothers) {
    Board->Add<DragRecorder>(&Heard);
    Hand.DragBy("Face", {30, 0});
    // Board is pressed and dragged at once, so the press survives the drag and ends with a click,
    // which comes before the end of the drag.
    EXPECT_THAT(TakeHeard(), ElementsAre("Board down", "Board begin", "Board up", "Board click", "Board end"));

    Tile->Add<PressRecorder>(&Heard);
    Hand.DragBy("Face", {30, 0});
    // Here the press belongs to Tile and the drag to Board. The tile gets its "up" as soon as the
    // drag takes over, and no click.
    EXPECT_THAT(TakeHeard(), ElementsAre("Tile down", "Tile up", "Board begin", "Board end"));

    // A movement of 30 stays below this threshold, so no drag starts and the tile gets its click.
    Root->Add<EventSystem>()->DragThreshold = 31;
    Hand.DragBy("Face", {30, 0});
    EXPECT_THAT(TakeHeard(), ElementsAre("Tile down", "Tile up", "Tile click"));
}

TEST_F(PointerTest, ACancelledTouchGetsItsUpAfterTheUpdatesAndNoClick) {
    Tile->Add<UpdateRecorder>(&Heard);
    Hand.Press("Face");
    Hand.CancelTouches();
    // Pressing and cancelling take a frame each, hence two updates. The "up" follows the second
    // one.
    EXPECT_THAT(Heard, ElementsAre("Tile down", "Tile update", "Tile update", "Tile up"));
}

TEST_F(PointerTest, HoveringReachesParentsAndSurvivesDestruction) {
    Board->Add<HoverRecorder>(&Heard);
    Tile->Add<HoverRecorder>(&Heard);
    Hand.MoveTo(Middle);
    // At half scale Tile reaches 50 pixels from the middle and Board 200, so 150 leaves the one
    // and stays on the other.
    Hand.MoveTo(Middle + Vec2(150, 0));
    EXPECT_THAT(TakeHeard(), ElementsAre("Tile enter", "Board enter", "Tile exit"));

    Hand.PressAt(Middle);
    // The tile is both hovered and pressed when it goes. It hears neither "exit" nor "up"
    // afterwards, and Board still gets its own exit.
    DestroyNow(Tile);
    Hand.MoveTo({5, 5});
    Hand.Release();
    EXPECT_THAT(TakeHeard(), ElementsAre("Tile enter", "Tile down", "Board exit"));
}

TEST_F(PointerTest, HitsFollowTheDrawOrderMasksAndGroups) {
    Cover->SetActive(true);
    // Cover has opacity 0 and is hit all the same.
    EXPECT_THAT(NamesAt(Middle), ElementsAre("Cover", "Face", "Board"));
    // The player refuses to tap what is covered and names the object in the way.
    EXPECT_THAT([&] { Hand.Tap("Face"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Canvas/Cover")));

    Tile->SetAnchoredPosition({5000, 0});
    EXPECT_THAT([&] { Hand.Tap("Face"); }, ThrowsMessage<std::runtime_error>(HasSubstr("off screen")));

    // Board ends 400 units from its centre, so the middle of the tile now lies outside it. The
    // pixel is taken before the mask is added.
    Tile->SetAnchoredPosition({450, 0});
    const Vec2 overhang = Player::PositionOf("Face");
    Board->Add<RectMask>();
    EXPECT_THAT(NamesAt(overhang), IsEmpty());

    const Ref<Canvas> lift = Tile->Add<Canvas>();
    lift->OverrideSorting = true;
    lift->SortingOrder = 1;
    // A canvas that sorts on its own escapes the mask of its parent, and at order 1 it also comes
    // before Cover.
    EXPECT_THAT(NamesAt(overhang), ElementsAre("Face"));
    Tile->SetAnchoredPosition({0, 0});
    EXPECT_THAT(NamesAt(Middle), ElementsAre("Face", "Cover", "Board"));

    Board->Add<OpacityGroup>()->BlocksHits = false;
    // The group on Board also takes away Face, though the tile below it has a canvas of its own.
    EXPECT_THAT(NamesAt(Middle), ElementsAre("Cover"));
    Cover->Get<Image>()->SetEnabled(false);
    EXPECT_THAT(NamesAt(Middle), IsEmpty());
}

// Each change comes after a look-up, so that none is answered from the tree as it was before.
TEST_F(PointerTest, HitsFollowEveryChangeOfTheTreeSinceTheLastLookUp) {
    // Held directly, because a later step moves it from Tile to Cover, where it survives the
    // destruction of Board.
    const Ref<SceneObject> face = Root->Find("Board/Tile/Face");
    Ref<Canvas> lift;
    Ref<OpacityGroup> group;
    struct Step {
        const char* Change;
        std::function<void()> Make;
        Journal Hits;
    };
    // The steps build on one another: each starts from the tree that the last one left, and some
    // use the canvas or group that an earlier one stored. They cannot be reordered or dropped
    // singly.
    const Step steps[] = {
        {"an object switched on", [&] { Cover->SetActive(true); }, {"Cover", "Face", "Board"}},
        {"an element disabled", [&] { Cover->Get<Image>()->SetEnabled(false); }, {"Face", "Board"}},
        {"an element enabled", [&] { Cover->Get<Image>()->SetEnabled(true); }, {"Cover", "Face", "Board"}},
        {"siblings reordered", [&] { Cover->MoveToFirst(); }, {"Face", "Board", "Cover"}},
        {"a canvas added", [&] { lift = Tile->Add<Canvas>(); }, {"Face", "Board", "Cover"}},
        {"a canvas sorting on its own",
         [&] {
             lift->OverrideSorting = true;
             // Below the order of the canvas around it, so Face falls behind even Cover.
             lift->SortingOrder = -1;
         },
         {"Board", "Cover", "Face"}},
        {"a canvas no longer sorting on its own", [&] { lift->OverrideSorting = false; }, {"Face", "Board", "Cover"}},
        {"a group added", [&] { group = Board->Add<OpacityGroup>(); }, {"Face", "Board", "Cover"}},
        {"a group letting hits through", [&] { group->BlocksHits = false; }, {"Cover"}},
        {"a component destroyed at once", [&] { DestroyNow(group); }, {"Face", "Board", "Cover"}},
        {"an object moved under another", [&] { face->SetParent(Cover, Keep::Local); }, {"Board", "Face", "Cover"}},
        {"an object destroyed at once", [&] { DestroyNow(Board); }, {"Face", "Cover"}},
        {"an object switched off", [&] { face->SetActive(false); }, {"Cover"}},
        {"an object added",
         [&] { Spawn(R"({"name": "Veil", "size": [100, 100], "components": [{"type": "Image"}]})", Root); },
         {"Veil", "Cover"}},
    };
    // Also serves as the first look-up, which the first change then has to outdate.
    EXPECT_THAT(NamesAt(Middle), ElementsAre("Face", "Board"));
    for (const Step& step : steps) {
        step.Make();
        EXPECT_EQ(NamesAt(Middle), step.Hits) << step.Change;
    }
}

TEST_F(PointerTest, WorldCollidersLieUnderWorldCanvasesAndThoseUnderTheScreen) {
    Spawn(R"({"position": [0, 10, -10], "rotation": [45, 0, 0], "components": [{"type": "Camera"}]})");
    const auto tree = Spawn(R"({"name": "Tree", "tag": "AppleTree", "position": [1, 0, 2], "components": [
                                {"type": "WorldSprite", "sprite": "ui/icon_gift"}, {"type": "Collider"}]})");
    // At scale 0.01 its 100 units are one unit of the world, at the same place as the tree.
    const auto bubble = Spawn(R"({"name": "Bubble", "position": [1, 0, 2], "scale": 0.01, "size": [100, 100],
                                  "components": [{"type": "Canvas", "worldSpace": true}, {"type": "Image"}]})");
    tree->Add<PressRecorder>(&Heard);
    const Vec2 pixel = Player::PositionOf(tree);

    EXPECT_THAT(EventSystem::HitsAt(pixel), ElementsAre(FieldsAre(Board, "UI", ""), FieldsAre(bubble, "UI", ""),
                                                        FieldsAre(tree, "Default", "AppleTree")));
    Hand.TapAt(pixel);
    // The tap goes to Board in front, which has no handler, and does not fall through to the tree.
    EXPECT_THAT(Heard, IsEmpty());

    Board->SetActive(false);
    bubble->SetActive(false);
    Hand.Tap(tree);
    EXPECT_THAT(Heard, ElementsAre("Tree down", "Tree up", "Tree click"));
}

TEST_F(PointerTest, TheWheelsFingersPressNothing) {
    Board->Add<DragRecorder>(&Heard);
    Hand.TurnWheel(Middle, -3);
    RunFrames(3);
    // Turning the wheel is played as a gesture of two touches, which are still down after three
    // frames.
    EXPECT_EQ(Input::TouchCount(), 2);
    // Leaves time for a late event to be noted. Board would record both presses and drags.
    RunSeconds(1);
    EXPECT_THAT(Heard, IsEmpty());
}

} // namespace
} // namespace Bramblewick
