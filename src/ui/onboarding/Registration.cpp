/*
 * Adds the onboarding's types to the type registry, after those of the dialogue player, and then
 * installs the onboarding helper for tabs.
 */
#include "ui/onboarding/Registration.h"

#include "engine/data/TypeRegistry.h"
#include "ui/dialogue/Registration.h"
#include "ui/onboarding/overlays/GameplaySceneBorders.h"
#include "ui/onboarding/overlays/OnboardingArrow.h"
#include "ui/onboarding/overlays/OnboardingHelper.h"
#include "ui/onboarding/overlays/OnboardingHighlight.h"
#include "ui/onboarding/sequences/OnboardingSequences.h"
#include "ui/onboarding/steps/OnboardingActionTypeGoto.h"
#include "ui/onboarding/steps/SequenceTypeDialogue.h"

namespace Bramblewick {

void RegisterOnboardingTypes() {
    using namespace Jov::Core::AsyncNavigationSystem;

    RegisterDialogueTypes();
    // Also registered with its class's `QualifiedName`, unlike the types below, so a change of
    // that constant changes this entry.
    TypeRegistry::Add<OnboardingSequences>("OnboardingSequences", OnboardingSequences::QualifiedName);
    // The registered names are literals, separate from the class names. Renaming a class leaves
    // its entry's name as it was, while editing a literal changes the name the registry receives.
    TypeRegistry::Add<OnboardingSequence>("OnboardingSequence");
    TypeRegistry::Add<OnboardingSequenceList>("OnboardingSequenceList");
    TypeRegistry::Add<OnboardingCondition>("OnboardingCondition");
    TypeRegistry::Add<OnboardingActionType>("OnboardingActionType");
    TypeRegistry::Add<OnboardingActionTypeBasic>("OnboardingActionTypeBasic");
    TypeRegistry::Add<OnboardingActionTypeGoto>("OnboardingActionTypeGoto");
    TypeRegistry::Add<SequenceTypeDialogue>("SequenceTypeDialogue");
    TypeRegistry::Add<OnboardingArrow>("OnboardingArrow");
    TypeRegistry::Add<OnboardingHighlight>("OnboardingHighlight");
    TypeRegistry::Add<GameplaySceneBorders>("GameplaySceneBorders");
    OnboardingHelper::InstallForTabs();
}

} // namespace Bramblewick
