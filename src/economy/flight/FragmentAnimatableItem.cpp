/*
 * Shows an item's flight as a burst of icon fragments that gather at the target. The amount
 * decides how many fragments there are, and their number decides how widely they scatter. Position
 * drivers on the fragments and on the object receive their ends first, then the collect clip
 * plays, and the flight lasts for the clip's length.
 */
#include "economy/flight/FragmentAnimatableItem.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "ui/navigation/actions/AsyncUtils.h"

#include <numbers>

namespace Bramblewick::Jov::Core::Economy {

void FragmentAnimatableItem::Describe(Fields<FragmentAnimatableItem>& fields) {
    fields.Add("_animation", &FragmentAnimatableItem::_animation)
        .Add("_fragmentInstantiator", &FragmentAnimatableItem::_fragmentInstantiator)
        .Add("_targetTransform", &FragmentAnimatableItem::_targetTransform)
        .Add("_collectAnimationClip", &FragmentAnimatableItem::_collectAnimationClip)
        .Add("_maxFragmentAmount", &FragmentAnimatableItem::_maxFragmentAmount)
        .Add("_minFragmentAmount", &FragmentAnimatableItem::_minFragmentAmount)
        .Add("_fragmentMultiplier", &FragmentAnimatableItem::_fragmentMultiplier)
        .Add("_fragmentSpread", &FragmentAnimatableItem::_fragmentSpread)
        .Add("_fragmentSize", &FragmentAnimatableItem::_fragmentSize);
}

// Box-Muller: two uniform numbers give one normal number, which is scaled, rounded down and
// clamped. With mean 50, sigma 20 and limits 0 to 50, a z of -0.52 gives 39.6 and so 39, while a z
// of 1.5 gives 80 and so 50.
float FragmentAnimatableItem::GenerateNormalRandom(float mean, float sigma, int min, int max) {
    // The logarithm needs a number above 0.
    const float u1 = std::max(Random::Value(), std::numeric_limits<float>::min());
    const float u2 = Random::Value();
    const float z = std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi_v<float> * u2);
    return static_cast<float>(std::max(min, std::min(ClampCast<int>(std::floor(z * sigma + mean)), max)));
}

Vec2 FragmentAnimatableItem::Vector2FromAngle(float a) {
    return {std::cos(glm::radians(a)), std::sin(glm::radians(a))};
}

Async<> FragmentAnimatableItem::AnimateToTargetPosition(DefinitionPtr itemDefinition, int amount,
                                                        Vec3 /*startScreenPos*/, Vec3 targetScreenPos,
                                                        CancellationToken cancelToken) {
    // Checked first, so that a failure leaves the fragments and the target untouched.
    if (!_collectAnimationClip) {
        throw DataError("The flying item " + Object().Path() + " has no collect clip");
    }
    // Covers a driver that OnCreated did not find or has not looked for yet.
    if (!_animatablePosition) {
        _animatablePosition = Object().Get<AnimatablePosition>();
    }
    const int count = FragmentCount(amount);
    _fragments = _fragmentInstantiator->GetInstances<Image>(count);
    for (const Ref<Image>& fragment : _fragments) {
        fragment->SetSprite(itemDefinition->Icon());
        fragment->Object().SetSizeDelta(Vec2(_fragmentSize));
    }
    _targetTransform->SetWorldPosition(targetScreenPos);
    for (const Ref<Image>& fragment : _fragments) {
        Scatter(fragment->Object(), count);
    }
    if (_animatablePosition) {
        _animatablePosition->SetupAnimation(targetScreenPos);
    }
    _animation->Play(_collectAnimationClip->Name());
    // Waits for the clip's length, not for a signal from the player, so the time is the same even
    // if playback is stopped.
    co_await DelayMilliseconds(AsyncNavigationSystem::AsyncUtils::WholeMilliseconds(_collectAnimationClip->Length()),
                               cancelToken);
}

// With a multiplier of 0.5 and limits of 4 and 10, an amount of 30 wants 15 and gets 10, and an
// amount of 2 wants 1 and gets 4. The minimum is applied last, so it wins over a smaller maximum.
int FragmentAnimatableItem::FragmentCount(int amount) const {
    const int wanted = ClampCast<int>(_fragmentMultiplier * static_cast<float>(amount));
    return std::max(_minFragmentAmount, std::min(wanted, _maxFragmentAmount));
}

void FragmentAnimatableItem::Scatter(SceneObject& fragment, int count) const {
    // 5 fragments of at most 10 with a spread of 100 give a mean of 50. The mean is also the upper
    // limit below, so draws above it land on the rim.
    const float mean = Clamp01(static_cast<float>(count) / static_cast<float>(_maxFragmentAmount)) * _fragmentSpread;
    const float radius = GenerateNormalRandom(mean, 0.4f * mean, 0, ClampCast<int>(mean));
    const float angle = Random::Range(0.0f, 360.0f);
    fragment.SetLocalScale(Vec3(1));
    fragment.SetLocalPosition({radius * Vector2FromAngle(angle), 0});
    if (const Ref<AnimatablePosition> driver = fragment.Get<AnimatablePosition>()) {
        // Comes after the placement, because the driver takes the fragment's present position as
        // its start.
        driver->SetupAnimation(_targetTransform);
    }
}

} // namespace Bramblewick::Jov::Core::Economy
