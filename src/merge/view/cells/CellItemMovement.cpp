/*
 * Moves an item view by one interpolation at a time. The public methods choose a target, curves
 * and a duration and hand them to Move, which replaces a move already under way; OnUpdate then
 * advances it until it is close enough and raises OnMoveFinished. The movingBack flag guards the
 * way home against new orders, and moveCurved adds an arc to the height. The flight on a hidden
 * board is a chain of two moves, linked by handlers that subscribe to OnMoveFinished and remove
 * themselves.
 */
#include "merge/view/cells/CellItemMovement.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "merge/model/MergeController.h"
#include "merge/model/surroundings/IBoardView.h"
#include "merge/model/surroundings/Surroundings.h"

namespace Bramblewick::MergePackage {

namespace {

/// Where the button that opens the board lies, seen from the item layer of the hidden board.
constexpr Vec2 VanishingPoint{420, 1512};
// Can be this short because the view has scale 0 on that stretch.
constexpr float UnseenReturnTime = 0.1f;

// Without a board view the board counts as shown, so the item flies straight to its cell.
bool IsBoardShown() {
    const IBoardView* board = Surroundings::HostedController().BoardController();
    return !board || board->BoardShown();
}

} // namespace

void CellItemMovement::Describe(Fields<CellItemMovement>& fields) {
    fields.Add("snappingThreshold", &CellItemMovement::snappingThreshold)
        .Add("inputFollowAnimationCurve", &CellItemMovement::inputFollowAnimationCurve)
        .Add("inputFollowLerpTime", &CellItemMovement::inputFollowLerpTime)
        .Add("moveBackAnimationCurve", &CellItemMovement::moveBackAnimationCurve)
        .Add("moveBackLerpTime", &CellItemMovement::moveBackLerpTime)
        .Add("moveTowardsPositionAnimationCurve", &CellItemMovement::moveTowardsPositionAnimationCurve)
        .Add("moveTowardsPositionLerpTime", &CellItemMovement::moveTowardsPositionLerpTime)
        .Add("curvedMovementAnimationCurve", &CellItemMovement::curvedMovementAnimationCurve)
        .Add("curvedMovementMultiplier", &CellItemMovement::curvedMovementMultiplier)
        .Add("_moveTowardsPositionWorldProducerAnimCurveX",
             &CellItemMovement::_moveTowardsPositionWorldProducerAnimCurveX)
        .Add("_moveTowardsPositionAreaRewardsAnimCurveX", &CellItemMovement::_moveTowardsPositionAreaRewardsAnimCurveX)
        .Add("_moveTowardsPositionWorldProducerAnimCurveY",
             &CellItemMovement::_moveTowardsPositionWorldProducerAnimCurveY)
        .Add("_moveTowardsPositionAreaRewardsAnimCurveY", &CellItemMovement::_moveTowardsPositionAreaRewardsAnimCurveY)
        .Add("_moveTowardsPositionWorldProducerTime", &CellItemMovement::_moveTowardsPositionWorldProducerTime)
        .Add("_moveTowardsPositionAreaRewardsTime", &CellItemMovement::_moveTowardsPositionAreaRewardsTime);
}

void CellItemMovement::SetDefaultPosition(Vec3 position) {
    // Must be worked out before the old position is overwritten. The target is compared because
    // movingBack is also set on the flight to VanishingPoint, which must not be cut short; its
    // second leg reads the new rest position anyway.
    const bool redirect = movingBack && lerpToPosition == Vec2(defaultPosition) && position != defaultPosition;
    defaultPosition = position;
    if (redirect) {
        // The rest of the way is straight, since a new arc would start from the middle of the old
        // one.
        moveCurved = false;
        Move(defaultPosition, moveBackAnimationCurve, moveBackAnimationCurve, moveBackLerpTime);
    }
}

void CellItemMovement::FollowInput(Vec2 position) {
    if (!movingBack) {
        // Each call starts a new interpolation from where the view is now, so it trails a moving
        // finger.
        Move(position, inputFollowAnimationCurve, inputFollowAnimationCurve, inputFollowLerpTime);
    }
}

void CellItemMovement::MoveToDefaultPosition() {
    if (!movingBack) {
        movingBack = true;
        // Even a view already at rest goes through a move, so OnMoveFinished is still raised.
        Move(defaultPosition, moveBackAnimationCurve, moveBackAnimationCurve, moveBackLerpTime);
    }
}

void CellItemMovement::MoveCurvedTowardsDefaultPosition() {
    // Checked before the flag is set, or a refused call would bend the move already running.
    if (!movingBack) {
        moveCurved = true;
        MoveToDefaultPosition();
    }
}

// Leaves movingBack as it is, so a view diverted on its way home refuses FollowInput until it
// arrives.
void CellItemMovement::MoveTowardsPosition(Vec2 position) {
    Move(position, moveTowardsPositionAnimationCurve, moveTowardsPositionAnimationCurve, moveTowardsPositionLerpTime);
}

void CellItemMovement::MoveTowardsDefaultPositionWorldProducer() {
    if (movingBack) {
        return;
    }
    movingBack = true;
    moveCurved = false;
    if (IsBoardShown()) {
        Move(defaultPosition, _moveTowardsPositionWorldProducerAnimCurveX, _moveTowardsPositionWorldProducerAnimCurveY,
             _moveTowardsPositionWorldProducerTime);
    } else {
        // Arrival at the button starts the second leg. OnMoveFinished is therefore raised twice on
        // this path, and other listeners hear both.
        OnMoveFinished.Add(this, &CellItemMovement::ResetToDefault);
        Move(VanishingPoint, _moveTowardsPositionAreaRewardsAnimCurveX, _moveTowardsPositionAreaRewardsAnimCurveY,
             _moveTowardsPositionAreaRewardsTime);
    }
}

void CellItemMovement::ResetToDefault() {
    Object().SetLocalScale(Vec3(0));
    OnMoveFinished.Remove(this, &CellItemMovement::ResetToDefault);
    // Full size returns only when the second leg has ended, which hides the trip from the button
    // to the cell.
    OnMoveFinished.Add(this, &CellItemMovement::ResetScale);
    Move(defaultPosition, _moveTowardsPositionWorldProducerAnimCurveX, _moveTowardsPositionWorldProducerAnimCurveY,
         UnseenReturnTime);
}

void CellItemMovement::ResetScale() {
    OnMoveFinished.Remove(this, &CellItemMovement::ResetScale);
    Object().SetLocalScale(Vec3(1));
}

// Keeps only the addresses of the curves, which OnUpdate reads on later frames, so a temporary
// would dangle. The duration is a divisor there and must be above zero.
void CellItemMovement::Move(Vec2 toPosition, const Curve& animationCurveX, const Curve& animationCurveY,
                            float lerpTime) {
    lerpFromPosition = Object().LocalPosition();
    lerpToPosition = toPosition;
    inUseAnimationCurveX = &animationCurveX;
    inUseAnimationCurveY = &animationCurveY;
    inUseLerpTime = lerpTime;
    lerpTimeHolder = 0;
    Object().MoveToLast();
    lerp = true;
}

void CellItemMovement::OnUpdate() {
    if (!lerp) {
        return;
    }
    lerpTimeHolder += Time::Delta();
    // Not clamped: a frame that runs over the duration asks the curves for a value beyond 1.
    const float t = lerpTimeHolder / inUseLerpTime;
    const Vec2 progress{inUseAnimationCurveX->Evaluate(t), inUseAnimationCurveY->Evaluate(t)};
    // Each axis has its own progress. From (0, 0) to (200, 100), a progress of (0.5, 0.25) gives
    // (100, 25).
    Vec2 position = lerpFromPosition + (lerpToPosition - lerpFromPosition) * progress;
    if (moveCurved) {
        position.y += curvedMovementAnimationCurve.Evaluate(t) * curvedMovementMultiplier;
    }
    const Vec2 remaining = lerpToPosition - position;
    // Compares squared lengths, which saves a root. With the default threshold of 100, a remainder
    // of (6, 7) gives 85 and snaps, while (6, 9) gives 117 and goes on. The arc is part of the
    // remainder, so it must have faded too.
    const bool arrived = glm::dot(remaining, remaining) < snappingThreshold;
    Object().SetLocalPosition({arrived ? lerpToPosition : position, 0});
    if (arrived) {
        // The state is cleared before the event, because a listener such as ResetToDefault may
        // start the next move, which clearing it afterwards would cancel.
        lerp = false;
        movingBack = false;
        moveCurved = false;
        OnMoveFinished.Raise();
    }
}

} // namespace Bramblewick::MergePackage
