#pragma once

#include "engine/scene/Component.h"
#include "ui/onboarding/sequences/IOnboardingSequencesStorage.h"

namespace Bramblewick::Samples {

/// Keeps the progress of onboarding sequences in the preferences, by asset name. When it starts, it sets the sequences
/// up with itself as their storage.
class ExampleOnboardingStorage : public Component,
                                 public Jov::Core::AsyncNavigationSystem::IOnboardingSequencesStorage {
public:
    using Sequence = Jov::Core::AsyncNavigationSystem::OnboardingSequence;

    void SaveSequenceProgress(const Sequence& onboardingSequence) override;
    void LoadSequenceProgress(Sequence& onboardingSequence) override;
    [[nodiscard]] std::optional<std::string> ActiveSequenceId() const override;
    void SetActiveSequence(const std::optional<std::string>& sequenceId) override;

protected:
    void OnStart() override;
};

} // namespace Bramblewick::Samples
