/*
 * Moves an object along the line between two ends, each a fixed point or an object to follow.
 * RefreshEnds turns followed objects into points, and Apply places the object between them.
 */
#include "economy/flight/AnimatablePosition.h"

namespace Bramblewick::Jov::Core::Economy {

void AnimatablePosition::Describe(Fields<AnimatablePosition>& fields) {
    fields.Inherit<ProgressDriver>()
        .Add("_useLocalPosition", &AnimatablePosition::_useLocalPosition)
        .Add("_fromPosition", &AnimatablePosition::_fromPosition)
        .Add("_toPosition", &AnimatablePosition::_toPosition);
}

// A followed object takes precedence over the point stored here, since RefreshEnds writes over it.
void AnimatablePosition::SetupAnimation(Vec3 fromPosition, Vec3 targetPosition) {
    _fromPosition = fromPosition;
    _toPosition = targetPosition;
}

void AnimatablePosition::SetupAnimation(const Ref<SceneObject>& targetTransform) {
    _toTransform = targetTransform;
    // Only the start is fixed here; RefreshEnds supplies the end.
    _fromPosition = CurrentPosition();
}

Vec3 AnimatablePosition::PositionOf(const SceneObject& end) const {
    const SceneObject* parent = Object().ParentPointer();
    return _useLocalPosition && parent ? parent->WorldToLocal(end.WorldPosition()) : end.WorldPosition();
}

void AnimatablePosition::RefreshEnds() {
    if (_fromTransform) {
        _fromPosition = PositionOf(*_fromTransform);
    }
    if (_toTransform) {
        _toPosition = PositionOf(*_toTransform);
    }
}

void AnimatablePosition::Apply(Vec3 progress) {
    const Vec3 position = _fromPosition + (_toPosition - _fromPosition) * progress;
    if (_useLocalPosition) {
        Object().SetLocalPosition(position);
    } else {
        Object().SetWorldPosition(position);
    }
}

} // namespace Bramblewick::Jov::Core::Economy
