#pragma once

#include <optional>
#include <string>

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

class OnboardingSequence;

/// Where the host keeps the progress of sequences, under keys of its own choice. Implement it on a `Living`.
class IOnboardingSequencesStorage {
public:
    virtual void SaveSequenceProgress(const OnboardingSequence& sequence) = 0;
    /// Sets the sequence's progress, to `OnboardingSequence::NotStarted` when none is stored.
    virtual void LoadSequenceProgress(OnboardingSequence& sequence) = 0;
    /// What `SetActiveSequence` was given last.
    [[nodiscard]] virtual std::optional<std::string> ActiveSequenceId() const = 0;
    virtual void SetActiveSequence(const std::optional<std::string>& sequenceId) = 0;

protected:
    ~IOnboardingSequencesStorage() = default;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
