/*
 * Drives the game camera with simulated gestures and direct calls, then compares its position and
 * field of view with values worked out from the loaded settings. The fixture boots the game for
 * each test and counts the camera's start and finish events, so a test can tell a move that ended
 * from one that was replaced. Gestures go through Hand, scripted moves through LookAt, and
 * expected values scale with the settings, so most tuning changes leave the tests valid.
 */
#include "engine/data/Assets.h"
#include "engine/render/Screen.h"
#include "engine/render/world/Camera.h"
#include "merge/model/config/SettingsController.h"
#include "support/game/GameSceneTest.h"

namespace Bramblewick {
namespace {

using namespace MergePackage;

// Gestures start here, so no interface element may lie under this point: a drag that begins on the
// interface does not pan.
constexpr Vec2 Meadow{270, 480};

class CameraMovementTest : public GameSceneTest {
protected:
    void SetUp() override {
        Boot();
        Movement().OnCameraMoveStarted.Add(&Movement(), [this] { ++Started; });
        Movement().OnCameraMoveFinished.Add(&Movement(), [this] { ++Finished; });
    }

    static CameraMovement& Movement() { return *CameraMovement::Instance(); }
    static const CameraSettings& Settings() { return SettingsController::Settings().CameraSetting; }
    static float FieldOfView() { return Movement().Camera1()->FieldOfView(); }

    // A field of view of 0 selects TargetFieldOfView. The result is false when the camera is
    // already where it should be.
    static bool LookAt(Vec3 position, float fieldOfView, bool instant) {
        const Ref<SceneObject> target = SceneObject::Create("Target");
        target->SetWorldPosition(position);
        return Movement().MoveToLookAtObj(*target, fieldOfView, instant);
    }

    // A move that finds the camera in place still counts once in both; a replaced move adds
    // nothing to Finished.
    int Started = 0;
    int Finished = 0;
};

TEST_F(CameraMovementTest, TheMapFollowsTheFingerAndGlidesToRest) {
    const Vec3 start = CameraPosition();
    Hand.PressAt(Meadow);
    Hand.MoveTo(Meadow + Vec2(-60, -120), 12);
    const Vec3 panned = CameraPosition();
    // The camera moves against the finger so that the ground follows it: 60 pixels to the left
    // raise x.
    EXPECT_NEAR(panned.x - start.x, 60 * Settings().TouchSensitivity, 1e-3f);
    EXPECT_NEAR(panned.z - start.z, 120 * Settings().TouchSensitivity, 1e-3f);

    Hand.Release();
    RunFrames(static_cast<int>(Settings().InertiaLength));
    const Vec3 rest = CameraPosition();
    // The last ten points span nine steps of 10 pixels, and the glide's steps fall evenly to nothing.
    const float firstStep = 90 * Settings().InertiaStrength * Settings().TouchSensitivity;
    // The steps shrink evenly, so their sum is the first step times (length + 1) / 2. With a
    // length of 4 that is 1 + 0.75 + 0.5 + 0.25 = 2.5.
    EXPECT_NEAR(rest.z - panned.z, firstStep * (Settings().InertiaLength + 1) / 2, 1e-2f);
    RunFrames(5);
    EXPECT_EQ(CameraPosition(), rest);
}

TEST_F(CameraMovementTest, APanCountsThePixelsOfTheReferenceScreen) {
    Assets::Load<BWSettingsData>("BWSettingsData")->CameraSetting.ReferenceScreenHeight = 2 * Screen::Size().y;
    const Vec3 start = CameraPosition();
    Hand.PressAt(Meadow);
    Hand.MoveTo(Meadow + Vec2(0, -60), 6);
    // The reference is twice as high as the screen, so each pixel counts double and 60 pixels pan
    // like 120.
    EXPECT_NEAR(CameraPosition().z - start.z, 120 * Settings().TouchSensitivity, 1e-3f);
    Hand.Release();
}

TEST_F(CameraMovementTest, TheGroundStaysNearTheFingerInAWindowOfAnySize) {
    for (const auto& [width, height] : {std::pair{360, 640}, {1080, 1920}, {1080, 2340}, {1400, 900}}) {
        Screen::SetSize(width, height);
        // Each round starts from the same spot, because the drag of the round before has moved the
        // camera.
        LookAt({0, 0, 10}, 0, true);
        RunFrames(2);
        const Vec2 way = Vec2(0.1f) * Screen::Size().y;
        Hand.PressAt(Screen::Size() / 2.0f);
        Hand.MoveTo(Screen::Size() / 2.0f + way, 6);
        const Vec2 ground = Movement().WorldToScreenPoint({0, 0, 10});
        // The tolerance grows with the window. At a height of 640 the way is 64 pixels on both
        // axes, about 90 long, so the ground may be some 22 pixels off.
        EXPECT_LT(glm::distance(ground, Screen::Size() / 2.0f + way), glm::length(way) / 4) << width << "x" << height;
        Hand.Release();
        // The glide must run out, or it would carry the camera away from the next round's target.
        RunFrames(static_cast<int>(Settings().InertiaLength) + 1);
    }
}

TEST_F(CameraMovementTest, ADragThatStartsOnTheInterfaceNeverPans) {
    const Vec3 start = CameraPosition();
    Hand.DragAt(Merge().ShowBoardButton()->WorldPosition(), Meadow);
    Skip(1);
    EXPECT_EQ(CameraPosition(), start);
}

TEST_F(CameraMovementTest, APinchZoomsWithinLimitsAndDoesNotPan) {
    const Vec3 start = CameraPosition();
    Hand.Pinch(Meadow, 20, 500);
    EXPECT_EQ(FieldOfView(), Settings().MinFieldOfView);
    Hand.Pinch(Meadow, 500, 20);
    Hand.Pinch(Meadow, 500, 20);
    EXPECT_EQ(FieldOfView(), Settings().MaxFieldOfView);
    // Twelve steps share a spread of six minimum distances, so each step covers half of one and
    // falls below the threshold.
    Hand.Pinch(Meadow, 100, 100 + 6 * Settings().MinPinchDistance, 12);
    EXPECT_EQ(FieldOfView(), Settings().MaxFieldOfView) << "too slow to count";

    Hand.TurnWheel(Meadow, 1);
    Skip(1);
    EXPECT_LT(FieldOfView(), Settings().MaxFieldOfView);
    EXPECT_EQ(CameraPosition(), start);
}

TEST_F(CameraMovementTest, TheBoundsFollowTheBoard) {
    LookAt({0, 0, -100}, 0, true);
    // Dragging down lowers z, so the finger pushes further out and the bound has to pull the
    // camera back.
    Hand.DragAt(Meadow, Meadow + Vec2(0, 50));
    EXPECT_EQ(CameraPosition().z, Settings().MinCameraBoundZ);

    ShowBoard();
    LookAt({0, 0, -100}, 0, true);
    Hand.DragAt({60, 800}, {60, 850});
    Skip(4);
    EXPECT_EQ(CameraPosition().z, Settings().MinCameraBoundBoardOpenZ);

    ShowBoard(false);
    EXPECT_EQ(CameraPosition().z, Settings().MinCameraBoundZ);
}

TEST_F(CameraMovementTest, ALookAtEndsOnItsTargetAndReplacesTheOneBefore) {
    EXPECT_TRUE(LookAt({3, 0, 4}, 20, true));
    EXPECT_EQ(CameraPosition(), Vec3(3, 0, 4));
    EXPECT_EQ(FieldOfView(), 20);
    EXPECT_FALSE(LookAt({3, 0, 4}, 20, false));
    EXPECT_EQ(Started, 2);
    EXPECT_EQ(Finished, 2);

    LookAt({-9, 0, 0}, 30, false);
    RunFrames(5);
    LookAt({9, 0, 20}, 0, false);
    EXPECT_TRUE(Movement().Moving());
    Skip(2);
    EXPECT_EQ(CameraPosition(), Vec3(9, 0, 20));
    EXPECT_EQ(FieldOfView(), Settings().TargetFieldOfView);
    // Four moves were asked for, but the one cut off after five frames never reports a finish.
    EXPECT_EQ(Finished, 3);
}

TEST_F(CameraMovementTest, HidingTheBoardMidMoveStillFinishesTheMove) {
    ShowBoard();
    LookAt({9, 0, 20}, 0, false);
    RunFrames(10);
    const Vec3 stopped = CameraPosition();
    ShowBoard(false);
    EXPECT_FALSE(Movement().Moving());
    EXPECT_EQ(Finished, 1);
    EXPECT_EQ(CameraPosition(), stopped);
}

TEST_F(CameraMovementTest, AZoomStepNeverPassesItsTarget) {
    const float start = FieldOfView();
    const float step = Settings().MinPinchDistance * Settings().ZoomSensitivity * 10;
    // The target lies one and a half steps away: the first call takes a full step, the second only
    // the remaining half.
    Movement().ZoomTowardsFieldOfView(start - 1.5f * step, 10);
    EXPECT_FLOAT_EQ(FieldOfView(), start - step);
    Movement().ZoomTowardsFieldOfView(start - 1.5f * step, 10);
    EXPECT_FLOAT_EQ(FieldOfView(), start - 1.5f * step);
}

TEST_F(CameraMovementTest, InitJumpsToTheNextObjectOnceAnOrderIsDone) {
    const Vec3 start = CameraPosition();
    Movement().Init();
    EXPECT_EQ(CameraPosition(), start);
    DeliverNext();
    Movement().Init();
    // No frame runs after Init, so the jump has to be immediate.
    EXPECT_EQ(CameraPosition(), Player::Find("DaisyRingSpot/CameraTarget")->WorldPosition());
}

} // namespace
} // namespace Bramblewick
