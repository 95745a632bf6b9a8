#pragma once

#include "engine/scene/SceneObject.h"

namespace Bramblewick::Jov::Core::Economy {

/// Turns a progress that a clip animates into a vector between two ends. A progress below 0 counts as 0, and one above
/// 1 overshoots.
class ProgressDriver : public Component {
public:
    static void Describe(Fields<ProgressDriver>& fields);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// One progress for each axis, used with `_separateAxises`.
    Vec3 AlphaVector() const { return _alphaVector; }
    void SetAlphaVector(Vec3 alphaVector) { _alphaVector = alphaVector; }

protected:
    void OnLateUpdate() override;

    /// Makes the ends follow those of the two objects that are set.
    virtual void RefreshEnds() = 0;
    virtual void Apply(Vec3 progress) = 0;

    Ref<SceneObject> _fromTransform;
    Ref<SceneObject> _toTransform;

private:
    void StepTogether();
    void StepEachAxis();

    float _alpha = 0;
    float _prevAlpha = 0;
    Vec3 _alphaVector{};
    Vec3 _prevAlphaVector{};
    bool _separateAxises = false;
    /// Writes also in frames in which the progress has not changed.
    bool _alwaysUpdate = false;
};

} // namespace Bramblewick::Jov::Core::Economy
