#pragma once

#include "engine/animation/ClipPlayer.h"
#include "ui/navigation/stack/ViewController.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Each clip may be null. The others must be on the view's clip player, and must not loop.
struct AnimationViewControllerProperties {
    std::shared_ptr<Clip> _showAnimationClip;
    std::shared_ptr<Clip> _hideAnimationClip;
    std::shared_ptr<Clip> _suspendAnimationClip;
    std::shared_ptr<Clip> _resumeAnimationClip;
    /// A transition lasts until the clip player stops.
    bool animationBlocksTransition = false;

    static void Describe(Fields<AnimationViewControllerProperties>& fields);
};

/// A view whose transitions play clips. Its behaviour waits for the pop signal.
class AnimationViewController : public ViewController {
public:
    static void Describe(Fields<AnimationViewController>& fields);

    Async<> Show() override;
    Async<> Hide() override;
    Async<> Suspend() override;
    Async<> Resume() override;
    Async<std::any> Behaviour() override;

    void Close() { Pop(); }
    [[nodiscard]] bool IsAnimating() const { return _animation && _animation->IsPlaying(); }
    [[nodiscard]] const Ref<ClipPlayer>& GetAnimation() const { return _animation; }

private:
    Async<> ActivateAndPlay(std::shared_ptr<Clip> clip);
    Async<> PlayTransition(std::shared_ptr<Clip> clip);
    Async<> DisableAfterAnimation();

    AnimationViewControllerProperties _animationProperties;
    Ref<ClipPlayer> _animation;
    /// Clearing it calls off the deactivation that waits for the clip player.
    bool waitingToDisableView = false;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
