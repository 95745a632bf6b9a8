/*
 * Runs the UI controls through simulated taps, drags, typing and wheel turns in the "Widgets"
 * scene, then checks what a player would notice: callbacks, texts, scroll positions and pixels of
 * a screenshot. The fixture loads the scene anew for each test, so changes made by one do not
 * reach the next. Input goes through the simulated player, frames or seconds are run where an
 * effect needs time, and then the state is read. Expected colours are mostly compared between two
 * shots of the same scene rather than written down as numbers.
 */
#include "engine/input/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "support/engine/Player.h"

namespace Bramblewick {
namespace {

using namespace testing;

class WidgetTest : public EngineTest {
protected:
    // The scene is loaded and has run one frame before the first lookup, so the tests start from
    // widgets that have already been through a frame.
    WidgetTest() {
        Scenes::LoadNow("Widgets");
        RunFrame();
        List = Player::Find<ScrollView>("List");
        Name = Player::Find<TextInput>("Name");
    }

    // The casts drop the fraction, so a position between two pixels reads the one with the lower
    // coordinates.
    static Pixel ColorAt(const Bitmap& shot, Vec2 pixel) {
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // How far the content has been moved up: near 0 while the top of the list shows, and larger
    // towards its end. VerticalPosition() runs the other way, from 1 at the top to 0 at the end.
    float ListOffset() const { return List->Content()->AnchoredPosition().y; }

    Player Hand{*this};
    Ref<ScrollView> List;
    Ref<TextInput> Name;
};

TEST_F(WidgetTest, AButtonClicksOnlyWhileItAcceptsInput) {
    const auto button = Player::Find<Button>("Play");
    int clicks = 0;
    const Subscription counting = button->OnClick.Subscribe([&] { ++clicks; });
    Hand.Tap(button);
    EXPECT_EQ(clicks, 1);

    // The button's own flag is set back before the group is added to its panel, so the last tap
    // can be refused only because of the group. Of three taps one counts.
    button->SetInteractable(false);
    Hand.Tap(button);
    button->SetInteractable(true);
    Player::Find("Panel")->Add<OpacityGroup>()->Interactable = false;
    Hand.Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AWaitThatBeginsInsideAClickGetsTheNextOne) {
    const auto button = Player::Find<Button>("Play");
    CancellationSource source;
    Async<> second;
    // The second wait begins while the first click is still being reported. That click must not
    // complete it too, so it is still pending after the tap, and cancelling its token can still
    // end it as Cancelled.
    button->NextClick().OnSuccess(button.Get(), [&] { second = button->NextClick(source.Token()); });
    Hand.Tap(button);
    EXPECT_FALSE(second.IsDone());
    source.Cancel();
    EXPECT_EQ(second.Status(), AsyncStatus::Cancelled);
}

TEST_F(WidgetTest, ControlsShowPressesAndGreyOutWithoutBeingChanged) {
    const auto button = Player::Find("Play");
    // The same point is sampled in all four shots, so a difference in colour comes from the state
    // of the button and not from another part of it.
    const Vec2 face = Player::PositionOf(button) + Vec2(50, 0);
    const Pixel resting = ColorAt(TakeScreenshot(), face);

    Hand.Press(button);
    RunFrames(10);
    EXPECT_LT(ColorAt(TakeScreenshot(), face).G, resting.G - 10);
    // The press shows in the drawn colour alone; the scale stored in the object stays at 1.
    EXPECT_EQ(button->LocalScale(), Vec3(1));

    // The pointer leaves the button before it is let go. Half a second later the colour must be
    // exactly the resting one, so the tint may not stop just short of it.
    Hand.MoveTo({0, 0});
    Hand.Release();
    RunSeconds(0.5f);
    EXPECT_EQ(ColorAt(TakeScreenshot(), face), resting);

    button->Get<Button>()->SetInteractable(false);
    const Pixel grey = ColorAt(TakeScreenshot(), face);
    // A grey has nearly equal channels, so green and blue may differ by at most 20.
    EXPECT_NEAR(grey.G, grey.B, 20);
}

TEST_F(WidgetTest, TogglesAndInputsReportOnlyRealChangesAlsoFromCode) {
    const auto toggle = Player::Find<Toggle>("Toggle");
    // Both controls write to one list, so the final check covers the order of the reports as well
    // as their number.
    std::vector<std::string> changes;
    toggle->OnValueChanged.Add(toggle.Get(), [&](bool isOn) { changes.emplace_back(isOn ? "on" : "off"); });
    Name->OnValueChanged.Add(Name.Get(), [&](const std::string& text) { changes.push_back(text); });

    Hand.Tap(toggle);
    EXPECT_TRUE(Player::Find<Image>("Checkmark")->Enabled());
    // The tap has already turned the toggle on, so this call reports nothing and the next one
    // reports "off". The second SetText() below is silent for the same reason.
    toggle->SetOn(true);
    toggle->SetOn(false);
    Name->SetText("Wren");
    Name->SetText("Wren");
    EXPECT_FALSE(Name->Placeholder()->Enabled());
    // The three letters arrive as one report with the whole text, "Wrennie". Moving the caret
    // afterwards changes no text and adds no entry.
    Hand.Type(Name, "nie");
    Hand.PressKey(Key::Left);
    EXPECT_THAT(changes, ElementsAre("on", "off", "Wren", "Wrennie"));
}

TEST_F(WidgetTest, TypingEditsByCodePointThroughTheFilterAndTheLimit) {
    Name->CharacterFilter = [](const std::string&, int, char32_t character) { return character != U'!'; };
    Name->CharacterLimit = 8;
    // No field is being edited yet, so these letters must go nowhere.
    Hand.Type("ignored");
    // The filter drops the "!", which leaves four letters. Left and Backspace remove the third,
    // Home and Delete the first, and "<b>" goes in at the front, giving "<b>жк". The Cyrillic
    // letters take two bytes each in UTF-8, so an edit by bytes would break them.
    Hand.Type(Name, "Ёж!ик");
    Hand.PressKey(Key::Left);
    Hand.PressKey(Key::Backspace);
    Hand.PressKey(Key::Home);
    Hand.PressKey(Key::Delete);
    Hand.Type("<b>");
    EXPECT_EQ(Name->Text(), "<b>жк");
    // Five characters are drawn, so the label shows the typed "<b>" as it is and does not read it
    // as markup.
    EXPECT_EQ(Name->TextLabel()->CharacterCount(), 5);

    // With the second argument set, the keys act as shortcuts: A selects everything, X cuts it and
    // V pastes. The cut empties the field, so the paste has all eight places of the limit to
    // itself.
    Hand.PressKey(Key::A, true);
    Hand.PressKey(Key::X, true);
    EXPECT_EQ(Clipboard::GetText(), "<b>жк");
    // The filter takes out the "!" and the line break goes too, leaving "onetwo three". The limit
    // of 8 cuts that to "onetwo t".
    Clipboard::SetText("one!\ntwo three");
    Hand.PressKey(Key::V, true);
    EXPECT_EQ(Name->Text(), "onetwo t");
}

TEST_F(WidgetTest, EditingEndsWithReturnTheBackKeyOrAPressElsewhere) {
    std::vector<std::string> ends;
    Name->OnEndEdit.Add(Name.Get(), [&](const std::string& text) {
        // The key is looked up inside the callback, so "by Return" also proves that the end is
        // reported in the frame in which the key goes down.
        ends.push_back(text + (Input::WentDown(Key::Return) ? " by Return" : ""));
    });
    // The field is not cleared between the edits, so the reported texts grow from "a" to "ab" to
    // "abc".
    Hand.Type(Name, "a");
    Hand.PressKey(Key::Return);
    Hand.Type(Name, "b");
    Hand.Back();
    Hand.Type(Name, "c");
    // Pressing the other field ends the edit of the first. In "Note", Return adds a line break and
    // editing goes on, which is why "two" needs no new target.
    Hand.Type("Note", "one");
    Hand.PressKey(Key::Return);
    Hand.Type("two");
    EXPECT_THAT(ends, ElementsAre("a by Return", "ab", "abc"));
    EXPECT_EQ(Player::Find<TextInput>("Note")->Text(), "one\ntwo");
}

TEST_F(WidgetTest, AListFollowsADragCancelsThePressGlidesAndSpringsBack) {
    const Async<> click = Player::Find<Button>("Row1")->NextClick();
    EXPECT_EQ(List->VerticalPosition(), 1);
    EXPECT_FALSE(Player::CanTap("Row5"));

    // The drag starts on a row's button, and taking it over for scrolling must cancel the press,
    // so the click stays pending. 60 pixels on the screen move the content by about 120 units.
    Hand.DragBy("Row1", {0, 60}, 6);
    EXPECT_FALSE(click.IsDone());
    EXPECT_NEAR(ListOffset(), 120, 25);
    // Nothing touches the list now. It must pass 220 by its own momentum.
    RunSeconds(0.2f);
    EXPECT_GT(ListOffset(), 220);

    // This pulls the content beyond its end, where the position falls below 0. Within two seconds
    // it must come back to exactly 0, with the last row in reach.
    Hand.DragBy(List, {0, 400}, 4);
    EXPECT_LT(List->VerticalPosition(), 0);
    RunSeconds(2);
    EXPECT_EQ(List->VerticalPosition(), 0);
    EXPECT_TRUE(Player::CanTap("Row5"));
}

TEST_F(WidgetTest, TheWheelAndTheScrollbarMoveAListWithinItsEnds) {
    Hand.TurnWheel(Player::PositionOf(List), -1);
    RunFrames(2);
    // The wheel must scroll without posing as a finger, which could press the controls under it.
    EXPECT_EQ(Input::TouchCount(), 0);
    RunSeconds(1);
    EXPECT_NEAR(ListOffset(), 160, 0.01);
    // One step moved the list by 160, so five steps back would be 800. The list stops at its top
    // instead.
    Hand.TurnWheel(Player::PositionOf(List), 5);
    RunSeconds(1);
    EXPECT_NEAR(ListOffset(), 0, 0.01);

    Hand.DragBy("Scrollbar/Handle", {0, -300});
    EXPECT_EQ(List->VerticalPosition(), 0);

    // Three steps leave the bar the values 0, 0.5 and 1, so 0.4 shows as 0.5. The rounded value
    // must not be fed back: the list itself stays at 0.4.
    List->VerticalScrollbar()->SetSteps(3);
    List->SetVerticalPosition(0.4f);
    RunFrame();
    EXPECT_NEAR(List->VerticalPosition(), 0.4f, 1e-4);
    EXPECT_EQ(List->VerticalScrollbar()->Value(), 0.5f);
}

TEST_F(WidgetTest, ADragAcrossAListGoesToThePagerAroundIt) {
    const auto pager = Spawn(R"({"size": [1080, 1000], "components": [
        {"type": "ScrollView", "content": "Pages", "horizontal": true, "vertical": false, "inertia": false}],
        "children": [{"name": "Pages", "size": [3000, 1000]}]})",
                             Player::Find("Canvas"))
                           ->Get<ScrollView>();
    List->Object().SetParent(pager->Content());
    List->Object().Stretch({1000, 200, 1000, 200});

    // The pages are 3000 wide in a view of 1080, so there are 1920 units to scroll. 240 pixels are
    // 480 units, a quarter of that, which takes the pager from the middle at 0.5 to 0.75. Without
    // inertia it stays where the drag leaves it.
    Hand.DragBy(List, {-240, 40});
    EXPECT_NEAR(pager->HorizontalPosition(), 0.75f, 0.01);
    EXPECT_EQ(List->VerticalPosition(), 1);

    // This drag is mostly vertical, so the list takes it and the pager must not follow its 20
    // pixels sideways.
    Hand.DragBy(List, {20, 100});
    EXPECT_NEAR(pager->HorizontalPosition(), 0.75f, 0.01);
    EXPECT_LT(List->VerticalPosition(), 1);
}

TEST_F(WidgetTest, MasksClipWhatIsDrawnOnEveryScreen) {
    Hand.Tap("Toggle");
    Hand.Type("Note", "One line\nand another\nand a third\nand the last");
    Hand.Type(Name, "A name that is much too long to fit into this one field");
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2340)}) {
        Screen::SetSize(size.x, size.y);
        RunFrames(2);
        const Bitmap shot = Player::Screenshot(fmt::format("widgets-{0}x{1}", size.x, size.y));
        // A second shot without the rows shows what lies behind them. The content is switched on
        // again before the next screen size is tried.
        List->Content()->SetActive(false);
        const Bitmap without = TakeScreenshot();
        List->Content()->SetActive(true);

        const Vec2 bottom = List->Object().LocalToWorld({0, List->Object().LocalRect().Min.y, 0});
        // Two pixels outside the lower edge the rows must make no difference, and two pixels
        // inside they must. The second check keeps the first from passing merely because no row
        // reaches the edge.
        EXPECT_EQ(ColorAt(shot, bottom - Vec2(0, 2)), ColorAt(without, bottom - Vec2(0, 2)));
        EXPECT_NE(ColorAt(shot, bottom + Vec2(0, 2)), ColorAt(without, bottom + Vec2(0, 2)));
    }
}

TEST_F(WidgetTest, NestedOpacityGroupsMultiply) {
    // A white image over black at 0.5 * 0.5 = 0.25 gives 255 * 0.25, about 64. One group alone
    // would give about 128. The inner group sits on the same object as the image, so a group also
    // fades its own object.
    Spawn(R"({"components": [{"type": "Canvas", "order": 1}, {"type": "Image", "tint": "#000"}], "children": [
        {"name": "Outer", "components": [{"type": "OpacityGroup", "opacity": 0.5}], "children": [
            {"name": "Inner", "size": [100, 100],
             "components": [{"type": "Image"}, {"type": "OpacityGroup", "opacity": 0.5}]}]}]})");
    EXPECT_NEAR(ColorAt(TakeScreenshot(), Screen::Size() / 2.0f).R, 64, 1);
}

} // namespace
} // namespace Bramblewick
