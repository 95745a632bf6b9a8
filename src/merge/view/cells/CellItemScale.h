#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace Bramblewick::MergePackage {

/// The pop of a merge: "in" for the item that was dragged, "out" for the result.
class CellItemScale : public Component {
public:
    void PlayMergeInAnim();
    void PlayMergeOutAnim();

    static void Describe(Fields<CellItemScale>& fields);

protected:
    void OnUpdate() override;

private:
    void Play(const Curve& curve, float time);

    Curve mergeInScaleAnimationCurve;
    float mergeInScaleLerpTime = 1;
    Curve mergeOutScaleAnimationCurve;
    float mergeOutScaleLerpTime = 1;
    const Curve* inUseAnimationCurve = nullptr;
    float inUseScaleLerpTime = 1;
    bool scaleLerp = false;
    float scaleLerpTimeHolder = 0;
};

} // namespace Bramblewick::MergePackage
