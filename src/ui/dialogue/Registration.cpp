/*
 * Enters the dialogue's assets and components in the type registry, each under the string that
 * data files use for it. The string is independent of the C++ name, so a renamed class can keep
 * its old one.
 */
#include "ui/dialogue/Registration.h"

#include "engine/data/TypeRegistry.h"
#include "ui/dialogue/DialogueController.h"
#include "ui/dialogue/characters/StandardDialogueNamePlate.h"
#include "ui/dialogue/characters/TweenedCharacterVisuals.h"

namespace Bramblewick {

void RegisterDialogueTypes() {
    using namespace AsyncDialogueSystem;

    TypeRegistry::Add<DialogueAsset>("DialogueAsset");
    TypeRegistry::Add<DialogueCharacterAsset>("DialogueCharacterAsset");
    TypeRegistry::Add<DialogueSettingsAsset>("DialogueSettingsAsset");
    TypeRegistry::Add<DialogueLocalizationAsset>("DialogueLocalizationAsset");
    TypeRegistry::Add<DialogueController>("DialogueController");
    TypeRegistry::Add<DialogueControllerEvents>("DialogueControllerEvents");
    TypeRegistry::Add<DialogueCharacterSlot>("DialogueCharacterSlot");
    TypeRegistry::Add<DialogueCharacterSlotEvents>("DialogueCharacterSlotEvents");
    // The shared base TweenedCharacterVisuals is not listed: its SetExpression is pure virtual, so
    // no object of that type can be made.
    TypeRegistry::Add<StandardDialogueCharacterVisuals>("StandardDialogueCharacterVisuals");
    TypeRegistry::Add<ImageDrivenDialogueCharacterVisuals>("ImageDrivenDialogueCharacterVisuals");
    TypeRegistry::Add<StandardDialogueNamePlate>("StandardDialogueNamePlate");
}

} // namespace Bramblewick
