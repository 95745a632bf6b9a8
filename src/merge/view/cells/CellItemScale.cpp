/*
 * Runs one scale animation at a time: Play picks a curve and a duration, and OnUpdate samples that
 * curve until the time is up.
 */
#include "merge/view/cells/CellItemScale.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick::MergePackage {

void CellItemScale::Describe(Fields<CellItemScale>& fields) {
    fields.Add("mergeInScaleAnimationCurve", &CellItemScale::mergeInScaleAnimationCurve)
        .Add("mergeInScaleLerpTime", &CellItemScale::mergeInScaleLerpTime)
        .Add("mergeOutScaleAnimationCurve", &CellItemScale::mergeOutScaleAnimationCurve)
        .Add("mergeOutScaleLerpTime", &CellItemScale::mergeOutScaleLerpTime);
}

void CellItemScale::PlayMergeInAnim() {
    Play(mergeInScaleAnimationCurve, mergeInScaleLerpTime);
}

void CellItemScale::PlayMergeOutAnim() {
    Object().MoveToLast();
    Play(mergeOutScaleAnimationCurve, mergeOutScaleLerpTime);
}

// A call during a running animation replaces it and counts from 0 again. The pointer refers to a
// curve stored in this same component, so it stays valid for as long as the component does.
void CellItemScale::Play(const Curve& curve, float time) {
    inUseAnimationCurve = &curve;
    inUseScaleLerpTime = time;
    scaleLerpTimeHolder = 0;
    scaleLerp = true;
}

void CellItemScale::OnUpdate() {
    if (!scaleLerp) {
        return;
    }
    scaleLerpTimeHolder += Time::Delta();
    const float t = scaleLerpTimeHolder / inUseScaleLerpTime;
    // The update that reaches the end writes exactly 1, whatever the curve's last value. With a
    // time of 0.5, an elapsed 0.25 samples the curve at 0.5, and 0.52 ends the animation.
    scaleLerp = t < 1;
    Object().SetLocalScale(Vec3(scaleLerp ? inUseAnimationCurve->Evaluate(t) : 1));
}

} // namespace Bramblewick::MergePackage
