#pragma once

#include "engine/async/Async.h"
#include "engine/core/Log.h"
#include "engine/data/Serialize.h"

#include <any>

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

class OnboardingActionType;

/// One step of a sequence.
struct OnboardingAction {
    /// A navigation path, or the JSON text of the type's settings. A data file may spell those out as "Settings".
    std::string Value;
    /// Free for a step type's own use.
    std::any ObjectValue;
    bool BoolValue = false;
    std::shared_ptr<OnboardingActionType> onboardingActionType;
    /// Clear it when an automatic step follows: after a restart, nothing would run that one.
    bool SaveAfterCompletion = true;
    /// Runs as soon as it is its turn, without a report.
    bool TriggerAutomatically = false;

    static void Describe(Fields<OnboardingAction>& fields);

    /// Performs the step, and yields whether it is finished. One without a type is, with a logged error.
    Async<bool> Behaviour();

    /// The defaults when `Value` is empty or unreadable; the latter is logged.
    template <class T>
    [[nodiscard]] T GetSettings() const {
        T settings{};
        if (!Value.empty()) {
            Log::Guarded([&] { settings = FromJson<T>(Value); });
        }
        return settings;
    }

    template <class T>
    void SetSettings(const T& settings) {
        Value = ToJson(settings);
    }
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
