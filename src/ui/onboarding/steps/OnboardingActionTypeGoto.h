#pragma once

#include "ui/onboarding/steps/OnboardingActionType.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Leads the player along the navigation path in the step's `Value`, and reports itself at the end of that path.
class OnboardingActionTypeGoto : public OnboardingActionType {
public:
    Async<bool> Behaviour(Action& action) override;

private:
    Async<> OnPathCompleted();

    /// Tells the run that the path's end causes from the one that starts the path.
    bool onboardingCompleted = false;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
