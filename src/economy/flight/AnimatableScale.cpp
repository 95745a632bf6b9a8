/*
 * Supplies the two ends between which an object's local scale is blended, either as plain values
 * or read from other objects by RefreshEnds.
 */
#include "economy/flight/AnimatableScale.h"

namespace Bramblewick::Jov::Core::Economy {

void AnimatableScale::Describe(Fields<AnimatableScale>& fields) {
    fields.Inherit<ProgressDriver>()
        .Add("_fromScale", &AnimatableScale::_fromScale)
        .Add("_toScale", &AnimatableScale::_toScale);
}

void AnimatableScale::SetupAnimation(Vec3 fromScale, Vec3 targetScale) {
    _fromScale = fromScale;
    _toScale = targetScale;
}

void AnimatableScale::SetupAnimation(const Ref<SceneObject>& targetTransform) {
    _toTransform = targetTransform;
    _fromScale = Object().LocalScale();
}

// Converts a world scale into a local one under this object's parent: a world scale of 6 below a
// parent scale of 2 gives 3.
Vec3 AnimatableScale::ScaleOf(const SceneObject& end) const {
    const SceneObject* parent = Object().ParentPointer();
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    Vec3 scale = end.WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        // A parent flattened to 0 on an axis would mean dividing by 0, so that axis becomes 0.
        scale[axis] = parentScale[axis] == 0 ? 0 : scale[axis] / parentScale[axis];
    }
    return scale;
}

void AnimatableScale::RefreshEnds() {
    if (_fromTransform) {
        _fromScale = ScaleOf(*_fromTransform);
    }
    if (_toTransform) {
        _toScale = ScaleOf(*_toTransform);
    }
}

} // namespace Bramblewick::Jov::Core::Economy
