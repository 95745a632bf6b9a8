#include "ui/onboarding/steps/OnboardingActionType.h"

#include "ui/onboarding/sequences/OnboardingSequences.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

// NOLINTNEXTLINE(*-reference-coroutine-parameters): the action's sequence awaits this call.
Async<bool> OnboardingActionType::Behaviour(Action& /*action*/) {
    co_await NextFrame();
    co_return true;
}

Async<> OnboardingActionType::Trigger() {
    if (_sequences) {
        co_await _sequences->TriggerSequence(Ref(this));
    }
}

bool OnboardingActionType::Active() const {
    return _sequences && _sequences->CurrentActionType() == this;
}

OnboardingActionType::Action* OnboardingActionType::OnboardingAction() const {
    return Active() ? _sequences->CurrentAction() : nullptr;
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
