#pragma once

#include "engine/async/Async.h"
#include "engine/scene/Component.h"
#include "ui/dialogue/Dialogue.h"

namespace Bramblewick::AsyncDialogueSystem {

/// Sits on the root of a character's template, and plays its arrival, its departure and its states.
class DialogueCharacterVisuals : public Component {
public:
    /// The entry applied last.
    OptionalCharacter CurrentCharacterState;

    /// Cancelling ends these in their final pose, without an error. The base waits for one frame.
    virtual Async<> AnimateOut(CancellationToken cancellationToken);
    virtual Async<> AnimateIn(CancellationToken cancellationToken);

    virtual void SetState(const Character& character) { CurrentCharacterState = character; }

protected:
    DialogueCharacterVisuals() = default;
};

} // namespace Bramblewick::AsyncDialogueSystem
