#pragma once

#include "ui/onboarding/sequences/IOnboardingSequencesStorage.h"
#include "ui/onboarding/sequences/OnboardingCondition.h"
#include "ui/onboarding/steps/OnboardingActionType.h"

#include <span>

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

struct SequenceIteration {
    std::vector<OnboardingAction> SequenceTasks;

    static void Describe(Fields<SequenceIteration>& fields);
};

/// Start conditions and a list of steps. Its progress is the index of the step that waits to be done.
class OnboardingSequence : public Asset {
public:
    static constexpr int NotStarted = -1;

    static void Describe(Fields<OnboardingSequence>& fields);

    /// Raised after each finished step with the current sequence's index in the list, the step's index and the name
    /// of its type.
    static Event<int, int, const std::string&>& OnSequenceItemCompleted();

    std::vector<OnboardingConditions> SequenceConditions;
    /// The steps are those of the first one.
    std::vector<SequenceIteration> SequenceIterations;

    [[nodiscard]] int SequenceProgress() const { return _sequenceProgress; }
    void SetSequenceProgress(int progress) { _sequenceProgress = progress; }

    /// Loads the progress, and points the conditions and step types at `sequences`.
    void SetupSequence(const Ref<IOnboardingSequencesStorage>& storage, const Ref<OnboardingSequences>& sequences);

    /// Both fail with `std::logic_error` before `SetupSequence`. One after the other, they replay the sequence.
    void ClearProgress();
    Async<> ForceRun();

    /// Runs the waiting step if it has this type (with none: if it is automatic), then every automatic one after it.
    /// Yields whether that finished the sequence. Nothing runs while a step is still being performed.
    Async<bool> RunSequence(Ref<OnboardingActionType> onboardingActionType);

    /// Whether it has never run and lists this condition.
    [[nodiscard]] bool TryTrigger(const Ref<OnboardingCondition>& onboardingCondition) const;
    [[nodiscard]] bool ConditionsMet() const { return !IsDone() && SequenceConditionsMet(); }
    [[nodiscard]] bool IsDone() const { return _sequenceProgress >= StepCount(); }
    /// False until the first step is done.
    [[nodiscard]] bool IsStarted() const { return _sequenceProgress > 0; }
    [[nodiscard]] bool IsPerformingStep() const { return _performingStep; }
    /// Null before the first run and after the last step.
    [[nodiscard]] OnboardingAction* CurrentAction();

private:
    [[nodiscard]] std::span<OnboardingAction> Steps();
    [[nodiscard]] int StepCount() const;
    [[nodiscard]] bool SequenceConditionsMet() const;
    Async<bool> PerformCurrentAction();
    void FinishCurrentAction();
    void RequireSetup() const;
    void SaveProgress();

    int _sequenceProgress = NotStarted;
    Ref<IOnboardingSequencesStorage> _onboardingSequencesStorage;
    Ref<OnboardingSequences> _sequences;
    bool _performingStep = false;
};

class OnboardingSequenceList : public Asset {
public:
    static void Describe(Fields<OnboardingSequenceList>& fields);

    /// A condition starts the first one that it can.
    [[nodiscard]] const std::vector<std::shared_ptr<OnboardingSequence>>& AllSequences() const { return _allSequences; }

private:
    void CheckSequences();

    std::vector<std::shared_ptr<OnboardingSequence>> _allSequences;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
