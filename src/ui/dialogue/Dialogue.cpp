/*
 * Registers the fields of a dialogue, its lines and their characters under fixed names, so a
 * renamed string no longer matches existing data. DialogueAssets.h is included because the header
 * only forward-declares the character asset that _character points to.
 */
#include "ui/dialogue/Dialogue.h"

#include "engine/data/AuthoredField.h"
#include "ui/dialogue/DialogueAssets.h"

namespace Bramblewick::AsyncDialogueSystem {

void Dialogue::Character::Describe(Fields<Character>& fields) {
    fields.Add("_characterStatus", &Character::_characterStatus);
    AddAuthoredField(fields, "_character", &Character::_character)
        .Add("_characterReference", &Character::_characterReference)
        .Add("_expression", &Character::_expression);
}

void Dialogue::DialogueLine::Describe(Fields<DialogueLine>& fields) {
    fields.Add("_localDialogueText", &DialogueLine::_localDialogueText)
        .Add("_localizationKey", &DialogueLine::_localizationKey)
        .Add("_characters", &DialogueLine::_characters);
}

void Dialogue::Describe(Fields<Dialogue>& fields) {
    fields.Add("_dialogueLines", &Dialogue::_dialogueLines);
}

} // namespace Bramblewick::AsyncDialogueSystem
