#pragma once

#include "economy/flight/ProgressDriver.h"

namespace Bramblewick::Jov::Core::Economy {

/// Changes its object's local scale between two values.
class AnimatableScale : public ProgressDriver {
public:
    static void Describe(Fields<AnimatableScale>& fields);

    Vec3 FromScale() const { return _fromScale; }
    void SetFromScale(Vec3 scale) { _fromScale = scale; }
    Vec3 ToScale() const { return _toScale; }
    void SetToScale(Vec3 scale) { _toScale = scale; }

    void SetupAnimation(Vec3 fromScale, Vec3 targetScale);
    /// From its present scale.
    void SetupAnimation(Vec3 targetScale) { SetupAnimation(Object().LocalScale(), targetScale); }
    /// From its present scale to the one at which it is as large in the world as that object.
    void SetupAnimation(const Ref<SceneObject>& targetTransform);

protected:
    void RefreshEnds() override;
    void Apply(Vec3 progress) override { Object().SetLocalScale(_fromScale + (_toScale - _fromScale) * progress); }

private:
    Vec3 ScaleOf(const SceneObject& end) const;

    Vec3 _fromScale{};
    Vec3 _toScale{};
};

} // namespace Bramblewick::Jov::Core::Economy
