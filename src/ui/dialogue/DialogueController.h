#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui/dialogue/DialogueAssets.h"
#include "ui/dialogue/DialogueControllerExtension.h"
#include "ui/dialogue/characters/DialogueCharacterSlot.h"
#include "ui/navigation/handles/HandleView.h"

namespace Bramblewick::AsyncDialogueSystem {

/// The dialogue window. It plays one dialogue at a time: give every shown character its asset, call `PrepareDialogue`,
/// see to it that this object is active, then call `PlayDialogueFlow`. It needs at least one of its two buttons.
class DialogueController : public Jov::Core::AsyncNavigationSystem::HandleView {
public:
    enum class ButtonResultEnum { SkipCurrent, SkippAll };

    static void Describe(Fields<DialogueController>& fields);

    [[nodiscard]] const Ref<SceneObject>& DialogueWindow() const { return _dialogueWindow; }

    /// Hides the window and empties its text and slots. A failure is only logged. Like `PlayDialogueFlow`, it first
    /// waits for the end of a dialogue that is playing.
    Async<> PrepareDialogue(Dialogue dialogue);
    /// Shows the window, plays the lines until they end or all are skipped, and hides it. A failure ahead of the hiding
    /// is only logged.
    Async<> PlayDialogueFlow(Dialogue dialogue);

    Async<> ShowDialogue();
    /// Yields whether skip-all was pressed.
    Async<bool> PlayDialogueLine(DialogueLine dialogueLine);
    Async<> HideDialogue();

private:
    Async<> PlayAndHide(Dialogue dialogue);
    Async<> PlayLinesInWindow(Dialogue dialogue);
    Async<> PlayWindowAnimation(std::shared_ptr<Clip> clip, float maxBlockDuration, float normalizedTime);
    Async<> PrintDialogueLine(DialogueLine dialogueLine);
    /// Yields the button that cut the line short, if one did.
    Async<Ref<Button>> PresentLine(DialogueLine dialogueLine, CancellationToken token);
    std::vector<Async<>> MoveCharacters(const std::vector<Character>& characters, const CancellationToken& token);
    static Async<Ref<Button>> WaitForInputButton(std::vector<Ref<Button>> buttons, CancellationToken token);
    [[nodiscard]] bool IsSkipAll(const Ref<Button>& button) const { return button && button == _skipAllDialogue; }

    [[nodiscard]] std::string GetDialogueText(const DialogueLine& dialogueLine) const;
    Async<> PlayText(CancellationToken token);
    Async<> TextDelay(const CancellationToken& token) const;
    /// In code points, markup included.
    [[nodiscard]] int TextLength() const;
    void RevealText() { _textField->VisibleCharacters = TextLength(); }

    template <class Hook, class... Arguments>
    void TellExtensions(Hook hook, const Arguments&... arguments) const {
        for (const Ref<DialogueControllerExtension>& extension : _extensions) {
            std::invoke(hook, *extension, arguments...);
        }
    }

    Ref<SceneObject> _dialogueWindow;
    Ref<Label> _textField;
    std::vector<Ref<DialogueCharacterSlot>> _characterSlots;
    Ref<Button> _skipCurrentDialogue;
    Ref<Button> _skipAllDialogue;
    Ref<ClipPlayer> _windowAnimation;
    std::shared_ptr<Clip> _showWindow;
    std::shared_ptr<Clip> _hideWindow;
    std::shared_ptr<Clip> _newDialogueLine;
    /// The longest wait for the show clip, in seconds.
    float _maxTransitionBlockDuration = 1;
    std::shared_ptr<DialogueSettingsAsset> _dialogueSettings;
    std::shared_ptr<DialogueLocalizationAsset> _dialogueLocalization;
    std::vector<Ref<DialogueControllerExtension>> _extensions;
    Async<> _flow;
    bool _skipDialogue = false;
    int pageIndex = 0;
};

} // namespace Bramblewick::AsyncDialogueSystem
