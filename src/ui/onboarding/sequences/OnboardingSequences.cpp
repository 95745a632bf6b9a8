#include "ui/onboarding/sequences/OnboardingSequences.h"

#include "engine/scene/Singletons.h"

#include <mutex>

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

struct SharedSequences {
    Ref<OnboardingSequences> _instance;
    /// Recursive, since the components of a new instance's template may ask for it while it is being made.
    std::recursive_mutex Lock;
};

} // namespace

void OnboardingSequences::Describe(Fields<OnboardingSequences>& fields) {
    fields.Add("onboardingSequenceList", &OnboardingSequences::onboardingSequenceList);
}

Ref<OnboardingSequences> OnboardingSequences::Instance() {
    auto& shared = Service<SharedSequences>();
    const std::scoped_lock lock(shared.Lock);
    if (!shared._instance) {
        shared._instance = Singletons::FindOrCreate<OnboardingSequences>();
    }
    return shared._instance;
}

void OnboardingSequences::Setup(const Ref<IOnboardingSequencesStorage>& storage) {
    _storage = storage;
    for (const auto& sequence : AllSequences()) {
        sequence->SetupSequence(storage, this);
    }
    for (const auto& sequence : AllSequences()) {
        if (sequence->SequenceProgress() >= 0 && !sequence->IsDone()) {
            MakeCurrent(sequence);
        }
    }
}

Async<> OnboardingSequences::TriggerCondition(Ref<OnboardingCondition> onboardingCondition) {
    if (IsUnderWay() || (_currentOnboardingSequence && _currentOnboardingSequence->IsPerformingStep())) {
        co_return;
    }
    const auto waiting = std::ranges::find_if(AllSequences(), [&](const auto& sequence) {
        return sequence->TryTrigger(onboardingCondition) && sequence->ConditionsMet();
    });
    if (waiting != AllSequences().end()) {
        co_await TriggerSequence(*waiting);
    }
}

Async<> OnboardingSequences::TriggerSequence(Ref<OnboardingActionType> onboardingActionType) {
    if (_currentOnboardingSequence) {
        co_await Run(_currentOnboardingSequence, onboardingActionType);
    }
}

Async<> OnboardingSequences::TriggerSequence(std::shared_ptr<OnboardingSequence> sequence) {
    MakeCurrent(sequence);
    _storage->SetActiveSequence(std::nullopt);
    co_await Run(sequence, nullptr);
}

Async<> OnboardingSequences::Run(std::shared_ptr<OnboardingSequence> sequence,
                                 Ref<OnboardingActionType> onboardingActionType) {
    if (!co_await sequence->RunSequence(onboardingActionType)) {
        co_return;
    }
    if (_currentOnboardingSequence == sequence) {
        _currentOnboardingSequence = nullptr;
    }
    _storage->SetActiveSequence(std::nullopt);
}

OnboardingAction* OnboardingSequences::CurrentAction() const {
    return IsUnderWay() ? _currentOnboardingSequence->CurrentAction() : nullptr;
}

Ref<OnboardingActionType> OnboardingSequences::CurrentActionType() const {
    const OnboardingAction* action = CurrentAction();
    return action ? action->onboardingActionType.get() : nullptr;
}

const std::vector<std::shared_ptr<OnboardingSequence>>& OnboardingSequences::AllSequences() const {
    if (!onboardingSequenceList) {
        throw std::logic_error("OnboardingSequences has no sequence list");
    }
    return onboardingSequenceList->AllSequences();
}

bool OnboardingSequences::IsUnderWay() const {
    return _currentOnboardingSequence && _currentOnboardingSequence->IsStarted() &&
           !_currentOnboardingSequence->IsDone();
}

void OnboardingSequences::MakeCurrent(const std::shared_ptr<OnboardingSequence>& sequence) {
    _currentOnboardingSequence = sequence;
    if (const auto listed = std::ranges::find(AllSequences(), sequence); listed != AllSequences().end()) {
        _currentOnboardingSequenceIndex = static_cast<int>(listed - AllSequences().begin());
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
