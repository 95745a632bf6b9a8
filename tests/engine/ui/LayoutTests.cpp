/*
 * Tests how layout groups, size fitters and the canvas arrive at sizes and positions. Each test
 * spawns a small tree, changes it, lets a layout pass or a frame run, and compares the outcome
 * with values worked out by hand. The group tests read the result as text that gives each active
 * child's box from the top left corner, so one comparison covers order, place and size.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/engine/EngineTest.h"

namespace Bramblewick {
namespace {

using namespace testing;

class LayoutTest : public EngineTest {
protected:
    /// "left,top widthxheight" for each active child, measured from the parent's top left corner.
    static std::string Boxes(const Ref<SceneObject>& parent) {
        std::string boxes;
        for (const auto& child : parent->Children()) {
            const Vec2 at = child->LocalPosition();
            // Local positions are relative to the parent's pivot with y pointing up, so the
            // parent's edges are taken off and the vertical axis is flipped. In a parent reaching
            // from -50 to 50, a child at y 45 whose rectangle ends 5 above its position gets top
            // 50 - 45 - 5 = 0.
            const float left = at.x + child->LocalRect().Min.x - parent->LocalRect().Min.x;
            const float top = parent->LocalRect().Max().y - at.y - child->LocalRect().Max().y;
            if (child->Active()) {
                boxes += fmt::format("[{0:g},{1:g} {2:g}x{3:g}]", left, top, child->Size().x, child->Size().y);
            }
        }
        return boxes;
    }
};

TEST_F(LayoutTest, GroupsShareOutTheirRoom) {
    const struct {
        // Pasted in behind "type":, so it brings its own quotes and may carry further members.
        const char* Group;
        int Width;
        const char* Expected;
    } cases[] = {
        {R"("HorizontalLayout")", 20, "[0,0 20x10][20,0 40x30]"},
        {R"("HorizontalLayout")", 100, "[0,0 60x10][60,0 40x30]"},
        {R"("HorizontalLayout", "spacing": 10, "align": "BottomRight")", 200, "[50,90 100x10][160,70 40x30]"},
        {R"("HorizontalLayout", "expandWidth": true, "expandHeight": true)", 200, "[0,0 130x100][130,0 70x100]"},
        {R"("HorizontalLayout", "controlWidth": false, "controlHeight": false)", 200, "[0,0 7x8][7,0 5x6]"},
        {R"("VerticalLayout", "align": "Center", "padding": {"left": 20, "top": 10})", 100,
         "[20,35 80x10][40,45 40x30]"},
        {R"("GridLayout", "cellSize": [45, 20], "spacing": [10, 5])", 100, "[0,0 45x20][55,0 45x20]"},
        {R"("GridLayout", "cellSize": [45, 20], "spacing": [10, 5])", 99, "[0,0 45x20][0,25 45x20]"},
        {R"("GridLayout", "cellSize": [40, 20], "columns": 1, "align": "Bottom")", 100, "[30,60 40x20][30,80 40x20]"},
    };
    // With width 20 both children keep their minimums of 20 and 40 and overflow. With 100, the 40
    // left over goes to A, which prefers 100, making it 60. Expanding in 200 splits the 60 beyond
    // the preferred 100 and 40 evenly, giving 130 and 70. Two grid cells need 45 + 10 + 45 = 100,
    // so at 99 the second wraps to 20 + 5 = 25.
    for (const auto& [group, width, expected] : cases) {
        // Braces are doubled because the text is a format string. "Hidden" would upset every width
        // if it were counted, and B's pivot in a corner shows that placing allows for pivots.
        const auto parent = Spawn(fmt::format(R"({{"size": [{0}, 100], "components": [{{"type": {1}}}], "children": [
            {{"name": "A", "size": [7, 8], "components": [
                {{"type": "LayoutElement", "minWidth": 20, "preferredWidth": 100, "minHeight": 10}}]}},
            {{"name": "Hidden", "active": false, "components": [{{"type": "LayoutElement", "minWidth": 500}}]}},
            {{"name": "B", "size": [5, 6], "pivot": [1, 0], "components": [
                {{"type": "LayoutElement", "minWidth": 40, "minHeight": 30}}]}}]}})",
                                              width, group));
        Layout::RebuildNow(*parent);
        EXPECT_EQ(Boxes(parent), expected) << group;
    }
}

TEST_F(LayoutTest, EveryKindOfChangeIsLaidOutWithinItsFrame) {
    const auto column = Spawn(R"({"size": [10, 0], "components": [
        {"type": "VerticalLayout", "controlWidth": false, "controlHeight": false},
        {"type": "SizeFitter", "height": "Preferred"}],
        "children": [{"name": "A", "size": [10, 20]}, {"name": "B", "size": [10, 30]}]})");
    // Makes one change, runs a single frame and returns the column's height followed by its boxes,
    // so a change laid out a frame late fails.
    const auto after = [&](const std::function<void()>& change) {
        change();
        RunFrame();
        return fmt::format("{0:g} {1}", column->Size().y, Boxes(column));
    };
    const auto a = column->Find("A");

    // The fitter makes the column as high as its children: 20 + 30 = 50.
    EXPECT_EQ(after([] {}), "50 [0,0 10x20][0,20 10x30]");
    EXPECT_EQ(after([&] { a->SetHeight(25); }), "55 [0,0 10x25][0,25 10x30]");
    EXPECT_EQ(after([&] { a->SetActive(false); }), "30 [0,0 10x30]");
    EXPECT_EQ(after([&] { a->SetActive(true); }), "55 [0,0 10x25][0,25 10x30]");
    EXPECT_EQ(after([&] { a->MoveToLast(); }), "55 [0,0 10x30][0,30 10x25]");
    // An ignored child stays active and is still listed by Boxes, so only the height is compared.
    EXPECT_THAT(after([&] { a->Add<LayoutElement>()->SetIgnored(true); }), StartsWith("30 "));

    // A move is no reason to lay out, so it shows whether an idle frame does.
    const std::string moved = after([&] { column->Find("B")->SetAnchoredPosition({105, -15}); });
    // B is 10 wide, so position 105 puts its left edge at 100. Had the frame laid the column out
    // again, it would read 0.
    EXPECT_THAT(moved, StartsWith("30 [100,0 10x30]"));
}

TEST_F(LayoutTest, NestedGroupsGrowWithWrappedText) {
    const auto column = Spawn(R"({"size": [400, 0], "components": [
        {"type": "VerticalLayout", "expandWidth": true}, {"type": "SizeFitter", "height": "Preferred"}], "children": [
        {"name": "Card", "components": [{"type": "VerticalLayout", "padding": {"top": 10}}], "children": [
            {"name": "Text", "components": [{"type": "Label", "text": "One line"}]}]}]})");
    const auto label = column->GetInDescendants<Label>();
    RunFrame();
    // Taking off the card's top padding leaves the height of one line of text.
    const float line = column->Size().y - 10;
    EXPECT_GT(line, 30);
    EXPECT_EQ(label->Shaped().LineCount(label->Object().LocalRect()), 1);

    label->SetText("A sentence that is far too long for one line");
    RunFrame();
    // The height is 10 plus the lines, so passing twice a line takes at least two of them, and
    // both groups have to grow along.
    EXPECT_GT(column->Size().y, 2 * line);

    column->SetWidth(2000);
    RunFrame();
    // There is room for a single line again, so the column must shrink back to its first height.
    EXPECT_EQ(column->Size().y, line + 10);
}

TEST_F(LayoutTest, TheCanvasFollowsTheScreenAndItsSafeArea) {
    const auto canvas = Spawn(R"({"template": "Ui/Canvas", "children": [
        {"name": "Safe", "stretch": [0, 0, 0, 0], "components": [{"type": "SafeArea"}]}]})");
    EXPECT_EQ(canvas->Size(), Vec2(1080, 1920));
    // The canvas measures 1080 by 1920 units but ends at 540 by 960 in the world, a scale of one
    // half.
    EXPECT_EQ(canvas->WorldCorners()[2], Vec3(540, 960, 0));

    Screen::SetSize(1080, 2400);
    Screen::SetSafeInsets(0, 300, 0, 150);
    RunFrame();
    EXPECT_EQ(canvas->Size(), Vec2(1080, 2400));
    // The insets of 150 at the bottom and 300 at the top leave heights 150 to 2400 - 300 = 2100.
    EXPECT_EQ(canvas->Find("Safe")->WorldCorners()[0], Vec3(0, 150, 0));
    EXPECT_EQ(canvas->Find("Safe")->WorldCorners()[2], Vec3(1080, 2100, 0));

    Screen::SetSize(2160, 960);
    RunFrame();
    // The width alone would give scale 2 and the height 0.5. The smaller one wins, so the canvas
    // is 2160 / 0.5 = 4320 wide.
    EXPECT_EQ(canvas->Size(), Vec2(4320, 1920));
    canvas->Get<Canvas>()->SetMatch(0.5f);
    // Halfway between the scales 2 and 0.5 is their geometric mean, 1, and not their average of
    // 1.25. It applies without a frame.
    EXPECT_FLOAT_EQ(canvas->WorldScale().x, 1);
}

} // namespace
} // namespace Bramblewick
