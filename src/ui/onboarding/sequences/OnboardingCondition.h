#pragma once

#include "engine/async/Async.h"
#include "engine/data/Asset.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

class OnboardingSequences;

/// Stands for something that can happen in the game, and starts the sequences that wait for it.
class OnboardingCondition : public Asset {
public:
    /// The base accepts every value.
    [[nodiscard]] virtual bool ConditionsMet(const std::string& /*configValue*/) const { return true; }

    void Setup(const Ref<OnboardingSequences>& sequences) { _onboardingSystem = sequences; }
    /// Reports that it has happened. Does nothing before `Setup`.
    Async<> Trigger();

private:
    Ref<OnboardingSequences> _onboardingSystem;
};

/// One start condition of a sequence.
struct OnboardingConditions {
    std::shared_ptr<OnboardingCondition> conditionType;
    /// Handed to `ConditionsMet`.
    std::string Value;

    static void Describe(Fields<OnboardingConditions>& fields);
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
