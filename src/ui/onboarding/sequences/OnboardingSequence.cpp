#include "ui/onboarding/sequences/OnboardingSequence.h"

#include "engine/core/Log.h"
#include "ui/onboarding/sequences/OnboardingSequences.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

struct SequenceEvents {
    Event<int, int, const std::string&> ItemCompleted;
};

} // namespace

void SequenceIteration::Describe(Fields<SequenceIteration>& fields) {
    fields.Add("SequenceTasks", &SequenceIteration::SequenceTasks);
}

void OnboardingSequence::Describe(Fields<OnboardingSequence>& fields) {
    fields.Add("SequenceConditions", &OnboardingSequence::SequenceConditions)
        .Add("SequenceIterations", &OnboardingSequence::SequenceIterations);
}

Event<int, int, const std::string&>& OnboardingSequence::OnSequenceItemCompleted() {
    return Service<SequenceEvents>().ItemCompleted;
}

void OnboardingSequence::SetupSequence(const Ref<IOnboardingSequencesStorage>& storage,
                                       const Ref<OnboardingSequences>& sequences) {
    _onboardingSequencesStorage = storage;
    _sequences = sequences;
    storage->LoadSequenceProgress(*this);
    for (const OnboardingConditions& condition : SequenceConditions) {
        if (condition.conditionType) {
            condition.conditionType->Setup(sequences);
        }
    }
    for (const OnboardingAction& step : Steps()) {
        if (step.onboardingActionType) {
            step.onboardingActionType->Setup(sequences);
        }
    }
}

void OnboardingSequence::ClearProgress() {
    RequireSetup();
    _sequenceProgress = NotStarted;
    SaveProgress();
}

Async<> OnboardingSequence::ForceRun() {
    RequireSetup();
    co_await _sequences->TriggerSequence(std::static_pointer_cast<OnboardingSequence>(shared_from_this()));
}

Async<bool> OnboardingSequence::RunSequence(Ref<OnboardingActionType> onboardingActionType) {
    _sequenceProgress = std::max(_sequenceProgress, 0);
    if (IsDone() || _performingStep) {
        co_return false;
    }
    const bool startsByItself = !onboardingActionType && CurrentAction()->TriggerAutomatically;
    if (!startsByItself && onboardingActionType != CurrentAction()->onboardingActionType.get()) {
        co_return false;
    }
    do {
        Log::Info("Trying to trigger action");
        if (!co_await PerformCurrentAction()) {
            co_return false;
        }
        FinishCurrentAction();
    } while (CurrentAction() && CurrentAction()->TriggerAutomatically);
    co_return IsDone();
}

Async<bool> OnboardingSequence::PerformCurrentAction() {
    const int step = _sequenceProgress;
    bool finished = false;
    _performingStep = true;
    try {
        finished = co_await CurrentAction()->Behaviour();
    } catch (...) {
        _performingStep = false;
        throw;
    }
    _performingStep = false;
    // Progress that was cleared meanwhile is not this step's to advance.
    co_return finished&& _sequenceProgress == step;
}

void OnboardingSequence::FinishCurrentAction() {
    const OnboardingAction& step = *CurrentAction();
    const bool save = step.SaveAfterCompletion;
    if (!OnSequenceItemCompleted().Empty()) {
        OnSequenceItemCompleted().Raise(OnboardingSequences::Instance()->CurrentOnboardingSequenceIndex(),
                                        _sequenceProgress,
                                        step.onboardingActionType ? step.onboardingActionType->Name() : "");
    }
    ++_sequenceProgress;
    if (save) {
        SaveProgress();
    }
    if (IsDone()) {
        SaveProgress();
    }
}

bool OnboardingSequence::TryTrigger(const Ref<OnboardingCondition>& onboardingCondition) const {
    return _sequenceProgress < 0 &&
           std::ranges::any_of(
               SequenceConditions,
               [&](const OnboardingConditions& entry) { return onboardingCondition == entry.conditionType.get(); });
}

bool OnboardingSequence::SequenceConditionsMet() const {
    return std::ranges::all_of(SequenceConditions, [](const OnboardingConditions& entry) {
        return entry.conditionType && entry.conditionType->ConditionsMet(entry.Value);
    });
}

OnboardingAction* OnboardingSequence::CurrentAction() {
    return _sequenceProgress >= 0 && !IsDone() ? &Steps()[_sequenceProgress] : nullptr;
}

std::span<OnboardingAction> OnboardingSequence::Steps() {
    return SequenceIterations.empty() ? std::span<OnboardingAction>() : SequenceIterations.front().SequenceTasks;
}

int OnboardingSequence::StepCount() const {
    return SequenceIterations.empty() ? 0 : static_cast<int>(SequenceIterations.front().SequenceTasks.size());
}

void OnboardingSequence::RequireSetup() const {
    if (!_onboardingSequencesStorage || !_sequences) {
        throw std::logic_error(fmt::format("The onboarding sequence {0} is not set up: it must be in the sequence "
                                           "list, and OnboardingSequences::Setup must have run",
                                           Name()));
    }
}

void OnboardingSequence::SaveProgress() {
    RequireSetup();
    _onboardingSequencesStorage->SaveSequenceProgress(*this);
}

void OnboardingSequenceList::Describe(Fields<OnboardingSequenceList>& fields) {
    fields.Add("_allSequences", &OnboardingSequenceList::_allSequences)
        .AfterRead(&OnboardingSequenceList::CheckSequences);
}

void OnboardingSequenceList::CheckSequences() {
    if (std::ranges::count(_allSequences, nullptr) > 0) {
        throw DataError("a sequence in the list is null");
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
