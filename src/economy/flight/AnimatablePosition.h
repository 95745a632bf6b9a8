#pragma once

#include "economy/flight/ProgressDriver.h"

namespace Bramblewick::Jov::Core::Economy {

/// Moves its object between two points: in world space, or with `_useLocalPosition` in its parent's.
class AnimatablePosition : public ProgressDriver {
public:
    static void Describe(Fields<AnimatablePosition>& fields);

    /// From where it is now.
    void SetupAnimation(Vec3 targetPosition) { SetupAnimation(CurrentPosition(), targetPosition); }
    void SetupAnimation(Vec3 fromPosition, Vec3 targetPosition);
    /// From where it is now to wherever that object goes.
    void SetupAnimation(const Ref<SceneObject>& targetTransform);

protected:
    void RefreshEnds() override;
    void Apply(Vec3 progress) override;

private:
    Vec3 CurrentPosition() const { return _useLocalPosition ? Object().LocalPosition() : Object().WorldPosition(); }
    Vec3 PositionOf(const SceneObject& end) const;

    bool _useLocalPosition = false;
    Vec3 _fromPosition{};
    Vec3 _toPosition{};
};

} // namespace Bramblewick::Jov::Core::Economy
