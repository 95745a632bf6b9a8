#include "ui/onboarding/steps/OnboardingAction.h"

#include "ui/onboarding/steps/OnboardingActionType.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void OnboardingAction::Describe(Fields<OnboardingAction>& fields) {
    fields.Add("Value", &OnboardingAction::Value)
        .Property(
            "Settings", [](const OnboardingAction&) { return AnyJson(); }, &OnboardingAction::SetSettings<AnyJson>)
        .Shorthand()
        .Add("BoolValue", &OnboardingAction::BoolValue)
        .Add("onboardingActionType", &OnboardingAction::onboardingActionType)
        .Add("SaveAfterCompletion", &OnboardingAction::SaveAfterCompletion)
        .Add("TriggerAutomatically", &OnboardingAction::TriggerAutomatically);
}

Async<bool> OnboardingAction::Behaviour() {
    if (!onboardingActionType) {
        Log::Error("No sequence type implemented.");
        return Async<bool>::Completed(true);
    }
    return onboardingActionType->Behaviour(*this);
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
