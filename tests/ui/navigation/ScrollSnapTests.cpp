/*
 * Drives a CustomScrollSnap pager through its buttons, swipes and direct page changes, and checks
 * the page, the content offset and the reported pages. Start builds the scene and must run first
 * in each test, since it fills the references and the listener that the checks use. The last test
 * puts ScrollSnapActionHandler on top of the same page event and counts the listeners that remain.
 */
#include "support/ui/navigation/NavigationTest.h"

#include "ui/navigation/tabs/ScrollSnapActionHandler.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

using testing::ElementsAre;

/// A vertical pager with room for two of its items, and a button for either direction.
class ScrollSnapTest : public NavigationTest {
protected:
    void Start(int items, int startingPage) {
        // Two items of 500 plus one gap of 40 fill the pager height of 1040 exactly, and
        // neighbouring pages lie 540 apart.
        Spawn(R"({"template": "Ui/Canvas", "children": [
            {"name": "Prev", "template": "Ui/Button", "position": [0, 800]},
            {"name": "Next", "template": "Ui/Button", "position": [0, -800]},
            {"name": "Pager", "template": "Ui/List", "size": [800, 1040],
             "components": [{"type": "ScrollView", "inertia": false},
                            {"type": "CustomScrollSnap", "direction": "Vertical", "ItemsVisibleAtOnce": 2,
                             "LinkScrolbarSteps": true, "NextButton": "../Next", "PrevButton": "../Prev"}],
             "overrides": {"Content": {"components": [
                 {"type": "VerticalLayout", "spacing": 40, "padding": {"top": 0, "bottom": 0}}]}}}]})");
        content = Player::Find("Pager/Content");
        for (int i = 0; i < items; ++i) {
            Spawn(R"({"components": [{"type": "LayoutElement", "minHeight": 500}]})", content);
        }
        snap = Player::Find<CustomScrollSnap>("Pager");
        snap->SetStartingPage(startingPage);
        // Listening begins after the starting page is set but before the first frames run, so a
        // report of the initial page would show up in reports.
        snap->onPageChange.Add(snap.Get(), [this](int page) { reports.push_back(page); });
        RunFrames(2);
    }

    // Set by Start, and unusable before it.
    Ref<CustomScrollSnap> snap;
    Ref<SceneObject> content;
    std::vector<int> reports;
};

TEST_F(ScrollSnapTest, ButtonsStepOnePageAndAFastSwipeAWholeScreen) {
    // Five items with two visible leave pages 0 to 3, so the requested page 7 is clamped to 3 and
    // Next has nowhere to go.
    Start(5, 7);
    EXPECT_EQ(snap->CurrentPage(), 3);
    EXPECT_FALSE(Player::Find<Button>("Next")->Interactable());

    player.Tap("Prev");
    Settle();
    EXPECT_TRUE(Player::Find<Button>("Next")->Interactable());
    EXPECT_NEAR(content->AnchoredPosition().y, 2 * 540, 0.01);
    // The tap led to page 2. Dragging 160 units within 5 frames counts as a fast swipe and moves
    // by the two visible items, to page 0.
    player.DragBy("Pager", {0, -160}, 5);
    Settle();
    // Pages 4 and -1 are both out of range, so neither moves the content nor adds a report.
    snap->ChangePage(4);
    snap->ChangePage(-1);

    EXPECT_THAT(reports, ElementsAre(2, 0));
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01);
    EXPECT_EQ(Player::Find<Scrollbar>("Scrollbar")->Steps(), 4);
}

TEST_F(ScrollSnapTest, AFarPageIsReachedExactlyAndNewItemsAreSizedAndCounted) {
    Start(40, 0);
    // The new item has no LayoutElement of its own, so its height of 500 must come from the pager.
    // It raises the count to 41, which gives 41 - 2 + 1 = 40 pages, the last being 39.
    const auto added = SceneObject::Create("Added", content);
    RunFrames(4);
    EXPECT_EQ(added->Size().y, 500);
    snap->ChangePage(39);
    RunSeconds(4);
    EXPECT_NEAR(content->AnchoredPosition().y, 39 * 540, 0.005);
    EXPECT_EQ(Player::Find<Scrollbar>("Scrollbar")->Steps(), 40) << "the easing has ended";
}

TEST_F(ScrollSnapTest, WithoutItemsNothingMoves) {
    Start(0, 0);
    snap->NextScreen();
    snap->ChangePage(0);
    player.DragBy("Pager", {0, 160}, 5);
    // The same distance is dragged over 5 and then 30 frames, so both the fast and the slow
    // release meet an empty list.
    player.DragBy("Pager", {0, 160}, 30);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(ScrollSnapTest, AHandlerListensUntilItsResultOrItsCancellation) {
    Start(5, 0);
    const CancellationSource source;
    ScrollSnapActionHandler once(snap, {}, true);
    ScrollSnapActionHandler repeating(snap, source.Token(), false);
    const Async<int> page = once.OnInvokeAsync();
    snap->ChangePage(2);
    EXPECT_EQ(page.Result(), 2);

    const Async<int> next = repeating.OnInvokeAsync();
    source.Cancel();
    EXPECT_EQ(next.Status(), AsyncStatus::Cancelled);
    // The first handler must have removed its listener on its result and the second on its
    // cancellation.
    EXPECT_EQ(snap->onPageChange.Count(), 1) << "only the fixture still listens";
}

} // namespace

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
