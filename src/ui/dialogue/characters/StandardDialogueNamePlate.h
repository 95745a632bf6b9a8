#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "ui/dialogue/DialogueAssets.h"
#include "ui/dialogue/characters/DialogueCharacterSlotExtension.h"

namespace Bramblewick::AsyncDialogueSystem {

/// Names the character of one slot while it speaks. It rests at its parent's origin, so put it under a holder.
class StandardDialogueNamePlate : public DialogueCharacterSlotExtension {
public:
    static void Describe(Fields<StandardDialogueNamePlate>& fields);

    void CharacterPrepare() override;
    void CharacterHide(const OptionalCharacter& /*character*/) override { Hide(_transitionSpeed); }
    void CharacterStateChange(const OptionalCharacter& character) override;

private:
    void Show(const Character& character, float transitionSpeed);
    void Hide(float transitionSpeed);
    [[nodiscard]] std::string GetCharacterName(const Character& character) const;
    [[nodiscard]] bool IsSameCharacter(const Character& character) const;
    [[nodiscard]] bool HasSameStatus(const Character& character) const;

    Ref<Label> _nameText;
    Ref<OpacityGroup> _canvasGroup;
    /// In seconds.
    float _transitionSpeed = 0.4f;
    std::shared_ptr<DialogueLocalizationAsset> _dialogueLocalization;
    OptionalCharacter _currentCharacter;
};

} // namespace Bramblewick::AsyncDialogueSystem
