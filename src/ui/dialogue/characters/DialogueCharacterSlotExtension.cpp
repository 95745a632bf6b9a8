/*
 * Publishes the slot's events by name for listeners in data; the slot calls the overrides in the
 * header, and these raise the events.
 */
#include "ui/dialogue/characters/DialogueCharacterSlotExtension.h"

namespace Bramblewick::AsyncDialogueSystem {

void DialogueCharacterSlotEvents::Describe(Fields<DialogueCharacterSlotEvents>& fields) {
    fields.Add("OnPrepare", &DialogueCharacterSlotEvents::OnPrepare)
        .Add("OnShow", &DialogueCharacterSlotEvents::OnShow)
        .Add("OnHide", &DialogueCharacterSlotEvents::OnHide)
        .Add("OnStateChange", &DialogueCharacterSlotEvents::OnStateChange);
}

} // namespace Bramblewick::AsyncDialogueSystem
