/*
 * Default arrival and departure for visuals without animations; the token is ignored, so a
 * cancelled call still takes its frame.
 */
#include "ui/dialogue/characters/DialogueCharacterVisuals.h"

namespace Bramblewick::AsyncDialogueSystem {

Async<> DialogueCharacterVisuals::AnimateOut(CancellationToken /*cancellationToken*/) {
    co_await NextFrame();
}

Async<> DialogueCharacterVisuals::AnimateIn(CancellationToken /*cancellationToken*/) {
    co_await NextFrame();
}

} // namespace Bramblewick::AsyncDialogueSystem
