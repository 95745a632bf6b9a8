#pragma once

#include "engine/data/Asset.h"
#include "ui/onboarding/steps/OnboardingAction.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

class OnboardingSequences;

/// A kind of step. It performs its steps, and is the channel through which game code reports them and asks for them.
class OnboardingActionType : public Asset {
public:
    using Action = AsyncNavigationSystem::OnboardingAction;

    /// Yields whether the step is finished; the base does, after one frame. The step belongs to its sequence, and so
    /// outlives the wait.
    virtual Async<bool> Behaviour(Action& action);

    void Setup(const Ref<OnboardingSequences>& sequences) { _sequences = sequences; }
    /// Reports that the player has done what a step of this type asks. Does nothing before `Setup`.
    Async<> Trigger();

    /// Whether the step being waited for has this type. Never true for the first step of a sequence.
    [[nodiscard]] bool Active() const;
    /// That step; null unless `Active`.
    [[nodiscard]] Action* OnboardingAction() const;

private:
    Ref<OnboardingSequences> _sequences;
};

/// Finishes as soon as it is run.
class OnboardingActionTypeBasic : public OnboardingActionType {
public:
    Async<bool> Behaviour(Action& /*action*/) override { return Async<bool>::Completed(true); }
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
