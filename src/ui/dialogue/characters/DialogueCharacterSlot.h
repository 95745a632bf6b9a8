#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/dialogue/characters/DialogueCharacterSlotExtension.h"
#include "ui/dialogue/characters/DialogueCharacterVisuals.h"

namespace Bramblewick::AsyncDialogueSystem {

/// One character position of the dialogue window. Its operations take turns: one that is asked for while a movement
/// is still finishing starts after it.
class DialogueCharacterSlot : public Component {
public:
    static void Describe(Fields<DialogueCharacterSlot>& fields);

    /// Empties the slot without an animation.
    Async<> Prepare(const Dialogue& dialogue, int characterIndex);
    /// Lets characters leave, arrive or change. Cancelling ends the animations at once, but skips no step.
    Async<> AnimateToState(OptionalCharacter character, CancellationToken cancellationToken);

private:
    Async<> ResetInTurn();
    Async<> MoveInTurn(OptionalCharacter character, CancellationToken cancellationToken);
    [[nodiscard]] Async<> Turn() const;

    Async<Ref<DialogueCharacterVisuals>> InstantiateCharacter(Character character);
    Async<> AnimateOutCharacter(Ref<DialogueCharacterVisuals> characterInstance, CancellationToken cancellationToken);
    Async<> AnimateInCharacter(Ref<DialogueCharacterVisuals> characterInstance, CancellationToken cancellationToken);
    void ResetCharacter();

    [[nodiscard]] bool IsSameCharacter(const Character& character) const;
    [[nodiscard]] bool ShouldAnimateIn(const OptionalCharacter& character) const;
    [[nodiscard]] bool ShouldAnimateOut(const OptionalCharacter& character) const;
    [[nodiscard]] bool HasSameStatus(const Character& character) const;
    [[nodiscard]] bool HasSameExpression(const Character& character) const;
    /// Logs what an entry lacks.
    static bool CharacterResourceAddressIsAvailable(const OptionalCharacter& character);

    template <class Hook, class... Arguments>
    void TellExtensions(Hook hook, const Arguments&... arguments) const {
        for (const Ref<DialogueCharacterSlotExtension>& extension : _extensions) {
            std::invoke(hook, *extension, arguments...);
        }
    }

    Ref<SceneObject> _contentTransform;
    std::vector<Ref<DialogueCharacterSlotExtension>> _extensions;
    OptionalCharacter _currentCharacter;
    Ref<DialogueCharacterVisuals> _characterInstance;
    Async<> _latestOperation;
};

} // namespace Bramblewick::AsyncDialogueSystem
