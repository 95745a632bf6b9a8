/*
 * Slides and fades a name label in while the slot's character speaks, and out otherwise. The slot
 * drives it through the extension hooks, and these end in Show or Hide. _currentCharacter holds
 * the entry on display and is empty while the plate is hidden.
 */
#include "ui/dialogue/characters/StandardDialogueNamePlate.h"

#include "engine/animation/Tweens.h"

namespace Bramblewick::AsyncDialogueSystem {

namespace {

// Distance below the resting place: Hide moves the plate to y = -30, and Show brings it back to 0.
constexpr float HiddenDrop = 30;

} // namespace

void StandardDialogueNamePlate::Describe(Fields<StandardDialogueNamePlate>& fields) {
    fields.Add("_nameText", &StandardDialogueNamePlate::_nameText)
        .Add("_canvasGroup", &StandardDialogueNamePlate::_canvasGroup)
        .Add("_transitionSpeed", &StandardDialogueNamePlate::_transitionSpeed)
        .Add("_dialogueLocalization", &StandardDialogueNamePlate::_dialogueLocalization);
}

void StandardDialogueNamePlate::CharacterPrepare() {
    Hide(0);
    _nameText->SetText("");
}

void StandardDialogueNamePlate::CharacterStateChange(const OptionalCharacter& character) {
    // Only Show records an entry, so this matches only while the plate is up. A speaker who just
    // changes expression does not restart the transition.
    if (character && HasSameStatus(*character) && IsSameCharacter(*character)) {
        return;
    }
    if (character && character->IsSpeaker()) {
        Show(*character, _transitionSpeed);
    } else {
        Hide(_transitionSpeed);
    }
}

void StandardDialogueNamePlate::Show(const Character& character, float transitionSpeed) {
    _nameText->SetText(GetCharacterName(character));
    Tweens::LocalPosition(&Object(), Vec3(0), transitionSpeed);
    Tweens::Opacity(_canvasGroup, 1, transitionSpeed);
    _currentCharacter = character;
}

// Forgetting the entry lets the same character be shown again later, as the check in
// CharacterStateChange would otherwise return early. The text stays, so that the name remains
// readable during the fade.
void StandardDialogueNamePlate::Hide(float transitionSpeed) {
    _currentCharacter.reset();
    Tweens::LocalPosition(&Object(), Vec3(0, -HiddenDrop, 0), transitionSpeed);
    Tweens::Opacity(_canvasGroup, 0, transitionSpeed);
}

std::string StandardDialogueNamePlate::GetCharacterName(const Character& character) const {
    const std::shared_ptr<DialogueCharacterAsset>& asset = character._character;
    return asset ? LocalizedText(_dialogueLocalization, asset->_localizedNameKey, asset->_characterName) : "";
}

bool StandardDialogueNamePlate::IsSameCharacter(const Character& character) const {
    return _currentCharacter && _currentCharacter->_character == character._character;
}

bool StandardDialogueNamePlate::HasSameStatus(const Character& character) const {
    return _currentCharacter && _currentCharacter->_characterStatus == character._characterStatus;
}

} // namespace Bramblewick::AsyncDialogueSystem
