/*
 * Places an arrow beside a target and fades it in. `Show` stores the target and direction, and
 * `StandBesideTarget` turns them into a position and angle through `PoseBeside`. An arrow that is
 * already active is moved without a new fade.
 */
#include "ui/onboarding/overlays/OnboardingArrow.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Canvas.h"
#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

constexpr float ArrowFadeSeconds = 0.35f;

struct ArrowPose {
    Vec2 Position;
    float Angle = 0;
};

// The arrow goes to the side opposite its direction: `Up` puts it below the target, and `Left` to
// the right of it.
ArrowPose PoseBeside(const SceneObject& target, ArrowDirection direction, float distance) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = target.WorldCorners();
    const auto middle = [](Vec3 a, Vec3 b) { return Vec2(a + b) / 2.0f; };
    switch (direction) {
    case ArrowDirection::Up:
        return {middle(bottomLeft, bottomRight) - Vec2(0, distance), 180};
    case ArrowDirection::Left:
        return {middle(topRight, bottomRight) + Vec2(distance, 0), -90};
    case ArrowDirection::Right:
        return {middle(topLeft, bottomLeft) - Vec2(distance, 0), 90};
    case ArrowDirection::Down:
        // Shares the return after the switch, which also gives a value outside the four cases a
        // place above the target.
        break;
    }
    return {middle(topLeft, topRight) + Vec2(0, distance), 0};
}

} // namespace

void OnboardingArrow::Describe(Fields<OnboardingArrow>& fields) {
    fields.Inherit<HandleView>().Add("_canvasGroup", &OnboardingArrow::_canvasGroup);
}

Ref<OnboardingArrow> OnboardingArrow::Instance() {
    return AsyncNavigation::GetView<OnboardingArrow>();
}

void OnboardingArrow::Show(ArrowDirection arrowDirection, const Ref<SceneObject>& targetTransform) {
    // Returns before anything is stored, so an arrow already on show keeps its old target.
    if (!targetTransform || !Canvas::RootOf(*targetTransform)) {
        return;
    }
    _target = targetTransform;
    _direction = arrowDirection;
    StandBesideTarget();
    if (!Object().Active()) {
        // Made transparent before the activation, or the arrow could appear at its earlier opacity
        // before the fade.
        _canvasGroup->SetOpacity(0);
        Object().SetActive(true);
        Tweens::Opacity(_canvasGroup, 1, ArrowFadeSeconds);
    }
}

void OnboardingArrow::StandBesideTarget() {
    if (!_target) {
        return;
    }
    SceneObject& arrow = Object();
    // Half the arrow's height in world units, to match the target's world corners: 80 high at
    // scale 0.5 gives 20. Height also serves for `Left` and `Right`, where the arrow is turned by
    // 90 degrees.
    const ArrowPose pose = PoseBeside(*_target, _direction, arrow.Size().y / 2 * arrow.WorldScale().y);
    arrow.SetAngle(pose.Angle);
    // The pose has no depth, so the arrow keeps its own z.
    arrow.SetWorldPosition({pose.Position, arrow.WorldPosition().z});
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
