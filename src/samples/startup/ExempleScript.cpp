#include "samples/startup/ExempleScript.h"

#include "engine/async/Waits.h"

namespace Bramblewick::Samples {

namespace {

constexpr float PauseBeforeDialogue = 0.5f;

} // namespace

void ExempleScript::Describe(Fields<ExempleScript>& fields) {
    fields.Add("dialogueController", &ExempleScript::dialogueController).Add("dialogue", &ExempleScript::dialogue);
}

Routine ExempleScript::Play() {
    dialogueController->PrepareDialogue(dialogue->_dialogue).Forget();
    co_await Seconds(PauseBeforeDialogue);
    dialogueController->PlayDialogueFlow(dialogue->_dialogue).Forget();
}

} // namespace Bramblewick::Samples
