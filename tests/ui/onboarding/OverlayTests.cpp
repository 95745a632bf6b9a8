/*
 * Runs the onboarding overlays in a live scene and checks step matching, the arrow, the highlight
 * and the sliding borders. The fixture looks up a button and a tab; tests show overlays on them,
 * advance frames, then read back positions, sizes and whether a tap would land. Highlight and
 * borders are reached through a shared instance, so one call's result carries into the next within
 * a test. Checks made before Settle or after a counted number of frames look at a halfway state,
 * so their place matters.
 */
#include "support/ui/onboarding/OnboardingTest.h"
#include "ui/onboarding/overlays/GameplaySceneBorders.h"
#include "ui/onboarding/overlays/OnboardingArrow.h"
#include "ui/onboarding/overlays/OnboardingHighlight.h"

#include "engine/ui/Canvas.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

// The value overload only needs the step to begin with the name, so "SelectTabs:1" matches
// "SelectTab" and yields 1. The number is read after the first colon: "SelectTab:1:2" gives 1, and
// "x" gives 0.
TEST(PathMatchingTest, TheExactTestAllowsABareColonAndTheValueTestAnyContinuation) {
    const std::tuple<const char*, bool, bool, int> cases[] = {
        {"SelectTab", true, true, 0},     {"SelectTab:", true, true, 0},   {"SelectTab:2", false, true, 2},
        {"SelectTabs:1", false, true, 1}, {"SelectTab:x", false, true, 0}, {"SelectTab:1:2", false, true, 1},
        {"selecttab:1", false, false, 0}, {"Select", false, false, 0}};
    for (const auto& [step, exact, withValue, expected] : cases) {
        const auto path = std::make_shared<ViewPath>(true, true, false, std::vector<std::string>{step}, 0);
        // Starting at -1 proves that the call writes 0 even when nothing matches, as for "Select".
        int value = -1;
        EXPECT_EQ(OnboardingHelper::PathMatching(path, "SelectTab"), exact) << step;
        EXPECT_EQ(OnboardingHelper::PathMatching(path, "SelectTab", value), withValue) << step;
        EXPECT_EQ(value, expected) << step;
    }
    EXPECT_FALSE(OnboardingHelper::PathMatching(nullptr, ""));
    EXPECT_FALSE(OnboardingHelper::PathMatching(ViewPath::None(), ""));
}

class OverlayTest : public OnboardingTest {
protected:
    static float HighlightOpacity() { return OnboardingHighlight::Instance()->Object().Get<OpacityGroup>()->Opacity(); }

    // Member initialisers run after the base constructor, so OnboardingTest must have built the
    // scene by then.
    Ref<SceneObject> _button = Player::Find("Page1/Ask");
    Ref<SceneObject> _tab = Player::Find("Tab0");
};

// The arrow stands on the side opposite to its direction: for Right it is 145 to the left of the
// centre, turned by 90 degrees. Down is the unturned pose.
TEST_F(OverlayTest, TheArrowStandsBesideItsTargetAndTheFrameCoversItWithoutTakingTaps) {
    const Vec2 centre = Player::PositionOf(_button);
    // Half the button plus half the arrow, at the window's scale of one half.
    const std::tuple<ArrowDirection, Vec2, float> cases[] = {{ArrowDirection::Up, {0, -85}, 180},
                                                             {ArrowDirection::Down, {0, 85}, 0},
                                                             {ArrowDirection::Left, {145, 0}, -90},
                                                             {ArrowDirection::Right, {-145, 0}, 90}};
    for (const auto& [direction, offset, angle] : cases) {
        OnboardingHelper::ShowHighlightAndArrow(_button, direction);
        const auto arrow = Player::Find("OnboardingArrow");
        EXPECT_NEAR(glm::distance(Vec2(arrow->WorldPosition()), centre + offset), 0, 0.01) << EnumName(direction);
        EXPECT_EQ(arrow->Angle(), angle);
    }
    Settle();
    EXPECT_NEAR(glm::distance(Player::PositionOf("OnboardingHighlight/Frame"), centre), 0, 0.01);
    EXPECT_EQ(Player::Find("OnboardingHighlight/Frame")->Size(), _button->Size());
    EXPECT_TRUE(Player::CanTap(_button));

    // With animateSize the frame grows or shrinks over several frames, so after five it must not
    // yet have the tab's size.
    OnboardingHighlight::Instance()->Show(_tab, /*animateSize=*/true);
    RunFrames(5);
    EXPECT_NE(Player::Find("OnboardingHighlight/Frame")->Size(), _tab->Size());
    Settle();
    EXPECT_EQ(Player::Find("OnboardingHighlight/Frame")->Size(), _tab->Size());
}

TEST_F(OverlayTest, AStepWhoseValueNamesNoTargetShowsNothing) {
    const auto path = std::make_shared<ViewPath>(true, true, false, std::vector<std::string>{"Remove:Nobody"}, 0);
    // The lookup searches below the button, where no "Nobody" exists, so the step has nothing to
    // point at.
    OnboardingHelper::TryShowPath(
        path, "Remove", [this](const std::string& name) { return _button->Find(name); }, ArrowDirection::Down);
    OnboardingHelper::ShowHighlightAndArrow(SceneObject::Create("Outside"), ArrowDirection::Down);
    EXPECT_FALSE(Player::Exists("OnboardingArrow"));
    EXPECT_FALSE(Player::Exists("OnboardingHighlight"));
}

TEST_F(OverlayTest, OnlyLiftedObjectsTakeTapsUntilTheHighlightHasGone) {
    const Ref<SceneObject> doomed = Spawn(R"({"template": "Ui/RoundButton"})", _button->Parent());
    OnboardingHelper::ShowHighlight({_tab, _button, doomed});
    // Destroying a lifted object while the highlight is up must not upset the other two.
    DestroyNow(doomed);
    Settle();
    EXPECT_TRUE(Player::CanTap(_tab));
    EXPECT_FALSE(Player::CanTap("Tab2"));
    Player::Screenshot("onboarding-lifted");

    // A new call replaces the lifted set instead of adding to it, and the tab loses its taps
    // without waiting for Settle.
    OnboardingHelper::ShowHighlight(std::vector{_button});
    EXPECT_FALSE(Player::CanTap(_tab));
    player.Tap(_button);
    EXPECT_EQ(Player::Find<GuidedPage>("Page1")->Presses, 1);

    OnboardingHelper::Hide();
    // Showing again shortly after Hide must cancel the removal: opacity returns to 0.7 and the
    // button keeps the Canvas that lifts it.
    RunSeconds(0.2f);
    OnboardingHelper::ShowHighlight(std::vector{_button});
    Settle();
    EXPECT_EQ(HighlightOpacity(), 0.7f);
    EXPECT_TRUE(_button->Get<Canvas>());

    OnboardingHelper::Hide();
    Settle();
    EXPECT_FALSE(Player::Exists("OnboardingHighlight"));
    EXPECT_FALSE(_button->Get<Canvas>());
    EXPECT_TRUE(Player::CanTap("Tab2"));
}

// The slide adds 5 per frame, so 19 frames give 95 and the twentieth gives 100. The text appears
// only with that last step, but Hide clears it at once.
TEST_F(OverlayTest, TheBordersSlideInTwentyStepsAndSurviveAnEarlyHide) {
    const auto object = Spawn(R"({"template": "Onboarding/Borders"})", &Navigation().Object());
    const auto borders = GameplaySceneBorders::Instance();
    const auto heights = [&] { return std::pair(object->Find("Top")->Size().y, object->Find("Bottom")->Size().y); };

    const Async<> shown = borders->Show(0, "Tap the green button");
    // Hide during the slide in completes immediately and leaves the slide running.
    EXPECT_TRUE(borders->Hide().IsDone());
    RunFrames(19);
    EXPECT_EQ(heights(), std::pair(95.0f, 95.0f));
    EXPECT_EQ(Player::TextOf(object), "");
    RunFrame();
    EXPECT_TRUE(shown.IsDone());
    EXPECT_TRUE(borders->Show(300, "Ignored").IsDone());
    EXPECT_EQ(heights(), std::pair(100.0f, 100.0f));
    EXPECT_EQ(Player::TextOf(object), "Tap the green button");
    Player::Screenshot("onboarding-borders");

    const Async<> hidden = borders->Hide();
    EXPECT_EQ(Player::TextOf(object), "");
    RunFrames(20);
    EXPECT_TRUE(hidden.IsDone());
    EXPECT_EQ(heights(), std::pair(0.0f, 0.0f));

    const auto instant =
        Spawn(R"({"template": "Onboarding/Borders", "components": [{"type": "GameplaySceneBorders", "_animTime": 0}]})",
              &Navigation().Object());
    // With an _animTime of 0, Show is done on return. Get is used so that the check reaches this
    // object, whichever one Instance returns.
    EXPECT_TRUE(instant->Get<GameplaySceneBorders>()->Show(60).IsDone());
    EXPECT_EQ(instant->Find("Top")->Size().y, 60);
}

} // namespace

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
