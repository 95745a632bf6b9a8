#pragma once

#include "engine/scene/Component.h"
#include "ui/onboarding/sequences/OnboardingSequence.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Knows all sequences, their storage and the one that is being run. Game code reaches it through the `Trigger` of
/// conditions and step types. While a step is being performed, both are ignored. See docs/onboarding.md.
class OnboardingSequences : public Component {
public:
    static constexpr std::string_view QualifiedName = "Jov.Core.AsyncNavigationSystem.OnboardingSequences";

    static void Describe(Fields<OnboardingSequences>& fields);

    /// Found in the loaded scenes, or made from the template "OnboardingSequences". It outlives scene loads.
    static Ref<OnboardingSequences> Instance();

    /// Loads all progress. The last unfinished sequence becomes current again, but nothing runs.
    /// Throws `std::logic_error` when the component has no list.
    void Setup(const Ref<IOnboardingSequencesStorage>& storage);

    /// Starts the first sequence that waits for this condition, unless another is past its first step.
    Async<> TriggerCondition(Ref<OnboardingCondition> onboardingCondition);
    /// Runs the current sequence if its waiting step has this type.
    Async<> TriggerSequence(Ref<OnboardingActionType> onboardingActionType);
    /// Makes the sequence current and runs it from its progress, whatever its conditions.
    Async<> TriggerSequence(std::shared_ptr<OnboardingSequence> sequence);

    /// Both are none unless the current sequence is past its first step and not done.
    [[nodiscard]] OnboardingAction* CurrentAction() const;
    [[nodiscard]] Ref<OnboardingActionType> CurrentActionType() const;

    [[nodiscard]] int CurrentOnboardingSequenceIndex() const { return _currentOnboardingSequenceIndex; }

private:
    [[nodiscard]] const std::vector<std::shared_ptr<OnboardingSequence>>& AllSequences() const;
    [[nodiscard]] bool IsUnderWay() const;
    void MakeCurrent(const std::shared_ptr<OnboardingSequence>& sequence);
    Async<> Run(std::shared_ptr<OnboardingSequence> sequence, Ref<OnboardingActionType> onboardingActionType);

    std::shared_ptr<OnboardingSequenceList> onboardingSequenceList;
    std::shared_ptr<OnboardingSequence> _currentOnboardingSequence;
    Ref<IOnboardingSequencesStorage> _storage;
    int _currentOnboardingSequenceIndex = 0;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
