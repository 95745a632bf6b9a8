/*
 * Moves one character position from entry to entry, creating and destroying the character's
 * visuals on the way. Each public call becomes a coroutine that first waits for the one before it,
 * through _latestOperation, so two operations do not change the slot at the same time. A movement
 * runs in a fixed order: the old character leaves, the new one is created, its state is applied,
 * and it arrives. _characterInstance and _currentCharacter together record who is there, and the
 * decisions about leaving and arriving are read from them.
 */
#include "ui/dialogue/characters/DialogueCharacterSlot.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "ui/dialogue/DialogueAssets.h"

namespace Bramblewick::AsyncDialogueSystem {

namespace {

using Extension = DialogueCharacterSlotExtension;

} // namespace

void DialogueCharacterSlot::Describe(Fields<DialogueCharacterSlot>& fields) {
    fields.Add("_contentTransform", &DialogueCharacterSlot::_contentTransform)
        .Add("_extensions", &DialogueCharacterSlot::_extensions);
}

Async<> DialogueCharacterSlot::Prepare(const Dialogue& /*dialogue*/, int /*characterIndex*/) {
    return _latestOperation = ResetInTurn();
}

Async<> DialogueCharacterSlot::AnimateToState(OptionalCharacter character, CancellationToken cancellationToken) {
    // Turn() has to read _latestOperation before this assignment replaces it, or the operation
    // would wait for itself.
    return _latestOperation = MoveInTurn(std::move(character), std::move(cancellationToken));
}

// Ends once the previous operation has ended, whether it succeeded, failed or was cancelled.
// Letting the exception through would make one failure stop the operations queued behind it.
Async<> DialogueCharacterSlot::Turn() const {
    try {
        co_await _latestOperation;
    } catch (...) {
        // The failure belongs to whoever asked for that operation.
        co_return;
    }
}

Async<> DialogueCharacterSlot::ResetInTurn() {
    co_await Turn();
    ResetCharacter();
    TellExtensions(&Extension::CharacterPrepare);
}

Async<> DialogueCharacterSlot::MoveInTurn(OptionalCharacter character, CancellationToken cancellationToken) {
    co_await Turn();
    // The first half does not ask for _currentCharacter, which is set only at the end of a
    // movement. An instance whose arrival threw before that point is therefore still animated out
    // when the slot is emptied.
    if ((!character && _characterInstance) || ShouldAnimateOut(character)) {
        TellExtensions(&Extension::CharacterHide, character);
        co_await AnimateOutCharacter(_characterInstance, cancellationToken);
    }

    // Has to be decided after the departure, which clears _currentCharacter. Going from A to B, A
    // leaves, nobody is current, and B arrives. Going from A to a hidden A, A leaves, but the
    // hidden entry does not arrive, and the slot ends up empty below.
    const bool arrives = ShouldAnimateIn(character);
    if (arrives) {
        _characterInstance = co_await InstantiateCharacter(*character);
    }
    // Reached with no instance for an empty or hidden entry, and when the visuals could not be
    // created. _currentCharacter stays empty, so the next call with the same entry tries again.
    if (!_characterInstance || !character) {
        ResetCharacter();
        co_return;
    }
    if (arrives) {
        _characterInstance->Object().SetActive(true);
    }

    // Compares with the entry of the previous movement, so _currentCharacter must not be updated
    // before this. If only the expression differs, the character stays and just gets its new
    // state, without a show or a hide.
    if (arrives || !HasSameStatus(*character) || !HasSameExpression(*character)) {
        _characterInstance->SetState(*character);
        TellExtensions(&Extension::CharacterStateChange, character);
    }
    if (arrives) {
        TellExtensions(&Extension::CharacterShow, character);
        co_await AnimateInCharacter(_characterInstance, cancellationToken);
    }
    _currentCharacter = character;
}

// Gives null if the entry has no asset, the asset has no template, or the template carries no
// visuals. The caller then leaves the slot empty instead of failing.
Async<Ref<DialogueCharacterVisuals>> DialogueCharacterSlot::InstantiateCharacter(Character character) {
    const std::shared_ptr<DialogueCharacterAsset>& asset = character._character;
    // A blank address is reported, but the template is all that it takes to show the character.
    if (!CharacterResourceAddressIsAvailable(character) && !asset) {
        co_return nullptr;
    }
    if (!asset->_visuals) {
        Log::Error("Unable to find resoure with name {0}.", asset->_resourceName);
        co_return nullptr;
    }
    const Ref<SceneObject> clone = Instantiate(asset->_visuals, _contentTransform);
    const Ref<DialogueCharacterVisuals> visuals = clone->Get<DialogueCharacterVisuals>();
    // Without visuals nothing would refer to the clone any more, and ResetCharacter could not
    // remove it later.
    if (!visuals) {
        DestroyNow(clone);
    }
    co_return visuals;
}

Async<> DialogueCharacterSlot::AnimateOutCharacter(Ref<DialogueCharacterVisuals> characterInstance,
                                                   CancellationToken cancellationToken) {
    if (characterInstance) {
        co_await characterInstance->AnimateOut(cancellationToken);
    }
    ResetCharacter();
    // Keeps a frame between the destruction and whatever MoveInTurn creates next, even if the
    // animation was cancelled.
    co_await NextFrame();
}

Async<> DialogueCharacterSlot::AnimateInCharacter(Ref<DialogueCharacterVisuals> characterInstance,
                                                  CancellationToken cancellationToken) {
    if (characterInstance) {
        characterInstance->Object().SetActive(true);
        co_await characterInstance->AnimateIn(cancellationToken);
    }
}

// Clears the instance and the entry together, because ShouldAnimateOut needs both and
// ShouldAnimateIn takes a remaining entry as a character who is still there.
void DialogueCharacterSlot::ResetCharacter() {
    if (_characterInstance) {
        Destroy(Ref(&_characterInstance->Object()));
    }
    _characterInstance = nullptr;
    _currentCharacter.reset();
}

// Compares asset pointers, so entries that share an asset are the same character whatever their
// status or expression. An empty slot matches nobody.
bool DialogueCharacterSlot::IsSameCharacter(const Character& character) const {
    return _currentCharacter && _currentCharacter->_character == character._character;
}

bool DialogueCharacterSlot::ShouldAnimateIn(const OptionalCharacter& character) const {
    return character && !IsSameCharacter(*character) && !character->IsHidden();
}

bool DialogueCharacterSlot::ShouldAnimateOut(const OptionalCharacter& character) const {
    return _characterInstance && _currentCharacter &&
           (!character || character->IsHidden() || !IsSameCharacter(*character));
}

bool DialogueCharacterSlot::HasSameStatus(const Character& character) const {
    return _currentCharacter && _currentCharacter->_characterStatus == character._characterStatus;
}

bool DialogueCharacterSlot::HasSameExpression(const Character& character) const {
    return _currentCharacter && _currentCharacter->_expression == character._expression;
}

bool DialogueCharacterSlot::CharacterResourceAddressIsAvailable(const OptionalCharacter& character) {
    if (!character) {
        return false;
    }
    if (!character->_character) {
        Log::Error("Unable to find character resource address due to empty DialogueCharacterAsset field in provided "
                   "character.");
        return false;
    }
    if (Text::IsBlank(character->_character->_resourceName)) {
        Log::Error("Character resource address in '{0}' is empty.", character->_character->Name());
        return false;
    }
    return true;
}

} // namespace Bramblewick::AsyncDialogueSystem
