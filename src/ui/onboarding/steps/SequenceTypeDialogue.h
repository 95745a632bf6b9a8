#pragma once

#include "ui/dialogue/Dialogue.h"
#include "ui/onboarding/overlays/GameplaySceneBorders.h"
#include "ui/onboarding/steps/OnboardingActionType.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Plays the dialogue in the step's settings in the navigation's dialogue window. It loads the characters by their
/// `_characterReference`, which must be both resource name and asset name, and so cannot have a folder.
class SequenceTypeDialogue : public OnboardingActionType {
public:
    struct Settings {
        AsyncDialogueSystem::Dialogue Dialogue;
        /// Stored with the step; no step shows the borders.
        GameplaySceneBorders::BorderState CutsceneBorders = GameplaySceneBorders::BorderState::ShowAndHide;

        static void Describe(Fields<Settings>& fields);
    };

    /// Logs and fails when a character or the window is missing.
    Async<bool> Behaviour(Action& action) override;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
