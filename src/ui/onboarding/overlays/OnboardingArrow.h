#pragma once

#include "engine/ui/OpacityGroup.h"
#include "ui/navigation/handles/HandleView.h"
#include "ui/navigation/tabs/IOnboardingHelper.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Points at an element of the screen, and follows it when it moves. Its art points down when it is not rotated.
class OnboardingArrow : public HandleView {
public:
    /// Late, so that it sees where scroll views have put its target.
    static constexpr int ExecutionOrder = 100;

    static void Describe(Fields<OnboardingArrow>& fields);

    /// From the navigation's view lookup; may be none.
    static Ref<OnboardingArrow> Instance();

    /// Fades in beside the target, or moves there when it is shown already. Does nothing for a target that is none or
    /// not on a canvas.
    void Show(ArrowDirection arrowDirection, const Ref<SceneObject>& targetTransform);
    void Hide() { Object().SetActive(false); }

protected:
    void OnLateUpdate() override { StandBesideTarget(); }

private:
    void StandBesideTarget();

    Ref<OpacityGroup> _canvasGroup;
    Ref<SceneObject> _target;
    ArrowDirection _direction = ArrowDirection::Down;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
