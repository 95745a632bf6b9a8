#include "ui/onboarding/sequences/OnboardingCondition.h"

#include "ui/onboarding/sequences/OnboardingSequences.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

Async<> OnboardingCondition::Trigger() {
    if (_onboardingSystem) {
        co_await _onboardingSystem->TriggerCondition(this);
    }
}

void OnboardingConditions::Describe(Fields<OnboardingConditions>& fields) {
    fields.Add("conditionType", &OnboardingConditions::conditionType)
        .Alias("ConditionType")
        .Add("Value", &OnboardingConditions::Value);
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
