#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "ui/dialogue/Dialogue.h"

namespace Bramblewick::AsyncDialogueSystem {

/// Hears every change of the slot that lists it.
class DialogueCharacterSlotExtension : public Component {
public:
    virtual void CharacterPrepare() {}
    virtual void CharacterShow(const OptionalCharacter& /*character*/) {}
    /// The slot's character leaves. The argument is what the slot is moving to, not who leaves.
    virtual void CharacterHide(const OptionalCharacter& /*character*/) {}
    /// The character is new, or has a new status or expression.
    virtual void CharacterStateChange(const OptionalCharacter& /*character*/) {}

protected:
    DialogueCharacterSlotExtension() = default;
};

/// Passes the changes on to listeners in data.
class DialogueCharacterSlotEvents : public DialogueCharacterSlotExtension {
public:
    using OnCharacterStateChange = BoundEvent<const OptionalCharacter&>;

    static void Describe(Fields<DialogueCharacterSlotEvents>& fields);

    BoundEvent<> OnPrepare;
    BoundEvent<const OptionalCharacter&> OnShow;
    BoundEvent<const OptionalCharacter&> OnHide;
    OnCharacterStateChange OnStateChange;

    void CharacterPrepare() override { OnPrepare.Raise(); }
    void CharacterShow(const OptionalCharacter& character) override { OnShow.Raise(character); }
    void CharacterHide(const OptionalCharacter& character) override { OnHide.Raise(character); }
    void CharacterStateChange(const OptionalCharacter& character) override { OnStateChange.Raise(character); }
};

} // namespace Bramblewick::AsyncDialogueSystem
