/*
 * Feeds raw mouse, finger, wheel and key events in and checks what the game sees of them frame by
 * frame. Events wait in the feed until a frame runs, and a quick series is spread over several
 * frames so that no step of a gesture is lost. That is why the tests run a number of frames before
 * they look at the result.
 */
#include "engine/input/Input.h"
#include "support/engine/EngineTest.h"

namespace Bramblewick {
namespace {

using namespace testing;
using enum TouchPhase;

class InputTest : public EngineTest {
protected:
    InputFeed& Feed = Input::Feed();

    // A frame without touches adds nothing, so the list can be shorter than the number of frames.
    std::vector<TouchPhase> PhasesOver(int frames) {
        std::vector<TouchPhase> phases;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrame();
            std::ranges::transform(Input::Touches(), std::back_inserter(phases), &Touch::Phase);
        }
        return phases;
    }

    /// How far the wheel's two fingers spread before they lift for good.
    float SpreadAfterWheel(float notches) {
        Feed.Wheel({0, notches});
        float spread = 0;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrame();
            EXPECT_FALSE(Input::PointerIsHeld());
            if (Input::TouchCount() == 2) {
                // The fingers must not cross, even when nine notches pinch them together.
                EXPECT_LT(Input::GetTouch(0).Position.x, Input::GetTouch(1).Position.x);
                // The change in distance is summed over the whole gesture: 60 for one notch, and
                // -540 for nine the other way.
                spread += Input::GetTouch(1).Delta.x - Input::GetTouch(0).Delta.x;
            }
        }
        EXPECT_EQ(Input::TouchCount(), 0);
        return spread;
    }
};

TEST_F(InputTest, GesturesThatArriveWithinOneFrameAreSeenStepByStep) {
    Feed.MouseMove({10, 10});
    Feed.MouseButton(true);
    Feed.MouseMove({30, 10});
    Feed.MouseMove({50, 10});
    Feed.MouseButton(false);
    Feed.MouseButton(true);
    Feed.MouseButton(false);
    // The two moves merge into one Moved, but each press and release gets a frame of its own.
    EXPECT_THAT(PhasesOver(7), ElementsAre(Began, Moved, Ended, Began, Ended));
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 10));
}

TEST_F(InputTest, ANewFingerTakesTheLowestFreeId) {
    // Finger 700 takes id 0 and 800 takes id 1. Once 700 has lifted, the pointer counts as
    // released although 800 is still down; finger 900 then gets the free 0 and presses it again.
    Feed.TouchDown(700, {1, 1});
    Feed.TouchDown(800, {2, 2});
    Feed.TouchUp(700, {1, 1});
    RunFrames(3);
    EXPECT_THAT(Input::Touches()[0].Id, 1);
    EXPECT_FALSE(Input::PointerIsHeld());

    Feed.TouchDown(900, {3, 3});
    RunFrame();
    EXPECT_EQ(Input::GetTouch(0).Position, Vec2(3, 3));
    EXPECT_TRUE(Input::PointerWentDown());

    Feed.CancelAll();
    EXPECT_THAT(PhasesOver(2), ElementsAre(Cancelled, Cancelled));
}

TEST_F(InputTest, TheWheelPinchesInProportionAndGivesWayToAPress) {
    EXPECT_NEAR(SpreadAfterWheel(1), 60, 0.01);
    EXPECT_NEAR(SpreadAfterWheel(-9), -540, 0.01);

    Feed.Wheel({0, 5});
    RunFrames(3);
    Feed.MouseButton(true);
    // The press first ends both wheel fingers, and its own touch begins one frame later.
    EXPECT_THAT(PhasesOver(3), ElementsAre(Ended, Ended, Began, Stationary));
}

TEST_F(InputTest, TheBackKeyGoesDownForOneFrameHoweverOftenItRepeats) {
    Feed.KeyDown(Key::Escape);
    RunFrame();
    EXPECT_TRUE(Input::BackWentDown());

    // A second KeyDown without a KeyUp is a repeat: it counts as a keystroke but not as a new
    // press.
    Feed.KeyDown(Key::Escape);
    RunFrame();
    EXPECT_FALSE(Input::BackWentDown());
    EXPECT_TRUE(Input::IsHeld(Key::Escape));
    EXPECT_EQ(Input::Keystrokes().size(), 1);
}

} // namespace
} // namespace Bramblewick
