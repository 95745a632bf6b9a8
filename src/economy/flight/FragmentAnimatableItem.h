#pragma once

#include "economy/flight/AnimatableItem.h"
#include "economy/flight/AnimatablePosition.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "ui/navigation/cells/AutoInstantiator.h"

namespace Bramblewick::Jov::Core::Economy {

/// Scatters copies of the item's icon around itself, and has a clip collect them into the target.
class FragmentAnimatableItem : public AnimatableItem {
public:
    static void Describe(Fields<FragmentAnimatableItem>& fields);

    /// A whole number from a normal distribution, clamped.
    static float GenerateNormalRandom(float mean, float sigma, int min, int max);
    /// The unit vector at `a` degrees.
    static Vec2 Vector2FromAngle(float a);

    const Ref<ClipPlayer>& Animation() const { return _animation; }

    /// Starts from where the object is, and lasts as long as the collect clip.
    Async<> AnimateToTargetPosition(DefinitionPtr itemDefinition, int amount, Vec3 startScreenPos, Vec3 targetScreenPos,
                                    CancellationToken cancelToken) override;

protected:
    void OnCreated() override { _animatablePosition = Object().Get<AnimatablePosition>(); }

private:
    int FragmentCount(int amount) const;
    void Scatter(SceneObject& fragment, int count) const;

    Ref<ClipPlayer> _animation;
    Ref<AsyncNavigationSystem::AutoInstantiator> _fragmentInstantiator;
    /// Is put on the target for the fragments to follow, so the clip must not move its parents.
    Ref<SceneObject> _targetTransform;
    std::shared_ptr<Clip> _collectAnimationClip;
    int _maxFragmentAmount = 10;
    int _minFragmentAmount = 4;
    /// Fragments for each unit of the amount.
    float _fragmentMultiplier = 0;
    /// The scatter radius at the most fragments.
    float _fragmentSpread = 100;
    float _fragmentSize = 60;

    std::vector<Ref<Image>> _fragments;
    Ref<AnimatablePosition> _animatablePosition;
};

} // namespace Bramblewick::Jov::Core::Economy
