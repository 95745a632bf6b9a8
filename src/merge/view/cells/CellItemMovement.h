#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Bramblewick::MergePackage {

/// Moves an item view along curves. Only coming close to the target ends a move, so the curves must end at 1, and the
/// one of the arc at 0. While it moves back to its rest position it obeys nothing but `MoveTowardsPosition`.
class CellItemMovement : public Component {
public:
    Event<> OnMoveFinished;

    [[nodiscard]] Vec3 DefaultPosition() const { return defaultPosition; }
    /// A view that is on its way to the old rest position turns towards the new one.
    void SetDefaultPosition(Vec3 position);
    [[nodiscard]] bool CanBeMoved() const { return !movingBack; }
    [[nodiscard]] bool IsMoving() const { return lerp; }
    /// On the arc of a spawn from a board producer.
    [[nodiscard]] bool IsMovingCurved() const { return moveCurved; }

    void FollowInput(Vec2 position);
    void MoveToDefaultPosition();
    void MoveCurvedTowardsDefaultPosition();
    void MoveTowardsPosition(Vec2 position);
    /// While the board is hidden, the view flies into the button that opens it and goes on to its cell unseen.
    void MoveTowardsDefaultPositionWorldProducer();

    static void Describe(Fields<CellItemMovement>& fields);

protected:
    void OnUpdate() override;

private:
    /// The curves must be members.
    void Move(Vec2 toPosition, const Curve& animationCurveX, const Curve& animationCurveY, float lerpTime);
    void ResetToDefault();
    void ResetScale();

    /// A squared distance.
    float snappingThreshold = 100;
    Curve inputFollowAnimationCurve;
    float inputFollowLerpTime = 1;
    Curve moveBackAnimationCurve;
    float moveBackLerpTime = 1;
    Curve moveTowardsPositionAnimationCurve;
    float moveTowardsPositionLerpTime = 1;
    Curve curvedMovementAnimationCurve;
    float curvedMovementMultiplier = 1;
    Curve _moveTowardsPositionWorldProducerAnimCurveX;
    Curve _moveTowardsPositionAreaRewardsAnimCurveX;
    Curve _moveTowardsPositionWorldProducerAnimCurveY;
    Curve _moveTowardsPositionAreaRewardsAnimCurveY;
    float _moveTowardsPositionWorldProducerTime = 1;
    float _moveTowardsPositionAreaRewardsTime = 1;

    const Curve* inUseAnimationCurveX = nullptr;
    const Curve* inUseAnimationCurveY = nullptr;
    float inUseLerpTime = 1;
    Vec2 lerpToPosition{};
    Vec2 lerpFromPosition{};
    float lerpTimeHolder = 0;
    bool lerp = false;
    bool movingBack = false;
    bool moveCurved = false;
    Vec3 defaultPosition{};
};

} // namespace Bramblewick::MergePackage
