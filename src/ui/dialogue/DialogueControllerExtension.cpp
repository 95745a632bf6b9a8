/*
 * Publishes the events of DialogueControllerEvents by name, so that data can attach listeners to
 * them; the overrides in the header raise them. DialogueShow raises OnDialogueStart and
 * DialogueHide raises OnDialogueDone, so these two names differ from their hooks.
 */
#include "ui/dialogue/DialogueControllerExtension.h"

namespace Bramblewick::AsyncDialogueSystem {

void DialogueControllerEvents::Describe(Fields<DialogueControllerEvents>& fields) {
    fields.Add("OnDialoguePrepare", &DialogueControllerEvents::OnDialoguePrepare)
        .Add("OnDialogueStart", &DialogueControllerEvents::OnDialogueStart)
        .Add("OnDialogueDone", &DialogueControllerEvents::OnDialogueDone)
        .Add("OnDialogueLinePrepare", &DialogueControllerEvents::OnDialogueLinePrepare)
        .Add("OnDialogueLineStart", &DialogueControllerEvents::OnDialogueLineStart)
        .Add("OnDialogueLineDone", &DialogueControllerEvents::OnDialogueLineDone)
        .Add("OnDialogueSkipped", &DialogueControllerEvents::OnDialogueSkipped);
}

} // namespace Bramblewick::AsyncDialogueSystem
