/*
 * Plays a clip for each of a view's four transitions and switches its object on and off around
 * them. `Show` and `Resume` activate the object before the clip, while `Hide` and `Suspend` play
 * first and leave the deactivation to a task nobody awaits. `waitingToDisableView` links the two
 * sides, so that a view shown again in the meantime stays active.
 */
#include "ui/navigation/views/AnimationViewController.h"

#include "ui/navigation/EditorMarkers.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void AnimationViewControllerProperties::Describe(Fields<AnimationViewControllerProperties>& fields) {
    using Self = AnimationViewControllerProperties;
    const AnimationClipPropertyAttribute clip;
    fields.Add("showAnimationClip", &Self::_showAnimationClip).With(clip);
    fields.Add("hideAnimationClip", &Self::_hideAnimationClip).With(clip);
    fields.Add("suspendAnimationClip", &Self::_suspendAnimationClip).With(clip);
    fields.Add("resumeAnimationClip", &Self::_resumeAnimationClip).With(clip);
    fields.Add("animationBlocksTransition", &Self::animationBlocksTransition);
}

void AnimationViewController::Describe(Fields<AnimationViewController>& fields) {
    fields.Inherit<ViewController>()
        .Add("animationProperties", &AnimationViewController::_animationProperties)
        .With(AnimationViewControllerPropertyAttribute())
        .Add("animation", &AnimationViewController::_animation)
        .Method("Close", &AnimationViewController::Close);
}

Async<> AnimationViewController::Show() {
    return ActivateAndPlay(_animationProperties._showAnimationClip);
}

Async<> AnimationViewController::Hide() {
    co_await PlayTransition(_animationProperties._hideAnimationClip);
    // Not awaited, so a transition that does not block can end at once while the object stays
    // active until its clip has stopped.
    DisableAfterAnimation().Forget();
}

Async<> AnimationViewController::Suspend() {
    co_await PlayTransition(_animationProperties._suspendAnimationClip);
    if (Properties().hideOnSuspend) {
        DisableAfterAnimation().Forget();
    }
}

Async<> AnimationViewController::Resume() {
    return ActivateAndPlay(_animationProperties._resumeAnimationClip);
}

Async<std::any> AnimationViewController::Behaviour() {
    co_await WaitForPop();
    co_return {};
}

Async<> AnimationViewController::ActivateAndPlay(std::shared_ptr<Clip> clip) {
    // Must come before the wait in `PlayTransition`, or a deactivation pending from `Hide` or
    // `Suspend` could switch the view off again.
    waitingToDisableView = false;
    Object().SetActive(true);
    co_await PlayTransition(clip);
}

Async<> AnimationViewController::PlayTransition(std::shared_ptr<Clip> clip) {
    if (clip && _animation) {
        _animation->Play(clip->Name());
    }
    // Looks at the player and not at this clip: with a null clip, a blocking transition still
    // waits for an earlier clip to stop.
    co_await While([this] { return _animationProperties.animationBlocksTransition && IsAnimating(); });
}

Async<> AnimationViewController::DisableAfterAnimation() {
    waitingToDisableView = true;
    co_await While([this] { return IsAnimating(); });
    // Reads and clears the flag together, so when two of these tasks wait at once, the first
    // deactivates the object and the second finds false.
    if (std::exchange(waitingToDisableView, false)) {
        Object().SetActive(false);
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
