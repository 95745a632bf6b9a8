#include "samples/state/ExampleOnboardingStorage.h"

#include "engine/data/Preferences.h"
#include "ui/onboarding/sequences/OnboardingSequence.h"
#include "ui/onboarding/sequences/OnboardingSequences.h"

namespace Bramblewick::Samples {

using namespace Jov::Core::AsyncNavigationSystem;

namespace {

constexpr std::string_view ActiveSequenceKey = "ActiveOnboardingSequene";

std::string ProgressKey(const OnboardingSequence& sequence) {
    return "SequenceProgress_" + sequence.Name();
}

} // namespace

void ExampleOnboardingStorage::OnStart() {
    OnboardingSequences::Instance()->Setup(this);
}

void ExampleOnboardingStorage::SaveSequenceProgress(const Sequence& onboardingSequence) {
    Preferences::SetInt(ProgressKey(onboardingSequence), onboardingSequence.SequenceProgress());
}

void ExampleOnboardingStorage::LoadSequenceProgress(Sequence& onboardingSequence) {
    onboardingSequence.SetSequenceProgress(Preferences::GetInt(ProgressKey(onboardingSequence), Sequence::NotStarted));
}

std::optional<std::string> ExampleOnboardingStorage::ActiveSequenceId() const {
    return Preferences::FindString(ActiveSequenceKey);
}

void ExampleOnboardingStorage::SetActiveSequence(const std::optional<std::string>& sequenceId) {
    if (sequenceId) {
        Preferences::SetString(ActiveSequenceKey, *sequenceId);
    } else {
        Preferences::DeleteKey(ActiveSequenceKey);
    }
}

} // namespace Bramblewick::Samples
