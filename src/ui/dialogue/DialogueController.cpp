/*
 * Plays a dialogue in a window as a chain of coroutines: show the window, present each line, wait
 * for presses, hide the window. _flow holds the running dialogue, and new calls wait on it, so two
 * dialogues do not overlap. _skipDialogue and pageIndex belong to the current run: ShowDialogue
 * resets them and PlayDialogueLine advances the index. Each line has its own cancellation source,
 * which stops its typing, slot animations and button wait together. Extensions are told of each
 * stage along the way.
 */
#include "ui/dialogue/DialogueController.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "ui/navigation/actions/AsyncUtils.h"

namespace Bramblewick::AsyncDialogueSystem {

namespace {

using Extension = DialogueControllerExtension;
using Jov::Core::AsyncNavigationSystem::AsyncUtils::WholeMilliseconds;

// In seconds, for the hide and new-line clips; the show clip has its own limit in
// _maxTransitionBlockDuration.
constexpr float LongestClipWait = 1;
constexpr float ClipStart = 0;
constexpr float ClipEnd = 1;

} // namespace

void DialogueController::Describe(Fields<DialogueController>& fields) {
    fields.Inherit<HandleView>()
        .Add("_dialogueWindow", &DialogueController::_dialogueWindow)
        .Add("_textField", &DialogueController::_textField)
        .Add("_characterSlots", &DialogueController::_characterSlots)
        .Add("_skipCurrentDialogue", &DialogueController::_skipCurrentDialogue)
        .Add("_skipAllDialogue", &DialogueController::_skipAllDialogue)
        .Add("_windowAnimation", &DialogueController::_windowAnimation)
        .Add("_showWindow", &DialogueController::_showWindow)
        .Add("_hideWindow", &DialogueController::_hideWindow)
        .Add("_newDialogueLine", &DialogueController::_newDialogueLine)
        .Add("_maxTransitionBlockDuration", &DialogueController::_maxTransitionBlockDuration)
        .Add("_dialogueSettings", &DialogueController::_dialogueSettings)
        .Add("_dialogueLocalization", &DialogueController::_dialogueLocalization)
        .Add("_extensions", &DialogueController::_extensions);
}

// The dialogue is taken by value, as in the other coroutines here, because a reference could
// dangle once the coroutine is suspended.
Async<> DialogueController::PrepareDialogue(Dialogue dialogue) {
    while (!_flow.IsDone()) {
        co_await NextFrame();
    }
    try {
        // Starting the hide clip at its end puts the window in its hidden pose without playing the
        // clip through.
        std::vector<Async<>> preparations{PlayWindowAnimation(_hideWindow, LongestClipWait, ClipEnd)};
        _dialogueWindow->SetActive(false);
        _textField->SetText("");
        TellExtensions(&Extension::DialoguePrepare, dialogue);
        for (int i = 0; i < std::ssize(_characterSlots); ++i) {
            preparations.push_back(_characterSlots[i]->Prepare(dialogue, i));
        }
        co_await WhenAll(preparations);
    } catch (...) {
        Log::Error("Dialogue prepare exception: {0}", MessageOf(std::current_exception()));
    }
}

Async<> DialogueController::PlayDialogueFlow(Dialogue dialogue) {
    // A loop, not a single test: another waiting call may have started its own dialogue while this
    // one was preparing. Preparing again clears what the earlier dialogue left in the window.
    while (!_flow.IsDone()) {
        co_await PrepareDialogue(dialogue);
        // Whoever played the earlier dialogue may have put the window away.
        Object().SetActive(true);
    }
    _flow = PlayAndHide(std::move(dialogue));
    // Awaits a copy, since another call may put its own dialogue into _flow before this one
    // resumes.
    co_await Async<>(_flow);
}

// The lines run inside the try and the hiding after it, so a failed line still ends with the
// window hidden. A failure in HideDialogue itself is not caught here.
Async<> DialogueController::PlayAndHide(Dialogue dialogue) {
    try {
        co_await PlayLinesInWindow(std::move(dialogue));
    } catch (...) {
        Log::Error("Exception: {0}", MessageOf(std::current_exception()));
        Log::Exception(std::current_exception());
    }
    co_await HideDialogue();
}

Async<> DialogueController::PlayLinesInWindow(Dialogue dialogue) {
    co_await ShowDialogue();
    for (const DialogueLine& line : dialogue._dialogueLines) {
        co_await PlayDialogueLine(line);
        if (_skipDialogue) {
            break;
        }
    }
}

Async<> DialogueController::ShowDialogue() {
    TellExtensions(&Extension::DialogueShow);
    _dialogueWindow->SetActive(true);
    co_await PlayWindowAnimation(_showWindow, _maxTransitionBlockDuration, ClipStart);
    // Reset before the first line, or a skip-all from the previous dialogue would end this one
    // after one line.
    _skipDialogue = false;
    pageIndex = 0;
}

Async<bool> DialogueController::PlayDialogueLine(DialogueLine dialogueLine) {
    TellExtensions(&Extension::DialogueLinePrepare, pageIndex);
    if (_dialogueSettings && _dialogueSettings->_clearTextOnLineDone) {
        _textField->SetText("");
    }
    // The first line follows the show clip directly, so the new-line clip starts with the second.
    if (pageIndex > 0) {
        co_await PlayWindowAnimation(_newDialogueLine, LongestClipWait, ClipStart);
    }
    co_await PrintDialogueLine(std::move(dialogueLine));
    // Raised only after the line is done, so the prepare and start hooks of one line get the same
    // zero-based index.
    ++pageIndex;
    if (_skipDialogue) {
        TellExtensions(&Extension::DialogueSkipped);
    }
    co_return _skipDialogue;
}

Async<> DialogueController::HideDialogue() {
    // The slots leave while the hide clip plays. Their movements are not awaited; the cancel at
    // the end stops those still running once the window is gone.
    const CancellationSource departures;
    for (const Async<>& departure : MoveCharacters({}, departures.Token())) {
        departure.Forget();
    }
    TellExtensions(&Extension::DialogueHide);
    co_await PlayWindowAnimation(_hideWindow, LongestClipWait, ClipStart);
    _dialogueWindow->SetActive(false);
    departures.Cancel();
}

Async<> DialogueController::PlayWindowAnimation(std::shared_ptr<Clip> clip, float maxBlockDuration,
                                                float normalizedTime) {
    if (!_windowAnimation || !clip) {
        co_return;
    }
    _windowAnimation->SetDefaultClip(clip);
    _windowAnimation->State(clip->Name()).SetNormalizedTime(normalizedTime);
    _windowAnimation->Play();
    // A negative longest wait in the asset waits none rather than failing the whole dialogue.
    co_await DelayMilliseconds(WholeMilliseconds(std::max(0.0f, std::min(maxBlockDuration, clip->Length()))));
}

Async<> DialogueController::PrintDialogueLine(DialogueLine dialogueLine) {
    const CancellationSource line;
    Ref<Button> pressed;
    try {
        pressed = co_await PresentLine(std::move(dialogueLine), line.Token());
    } catch (...) {
        line.Cancel();
        throw;
    }
    // Ends whatever the line still has running. When a press cut the typing short, this is what
    // makes PlayText reveal the rest.
    line.Cancel();
    TellExtensions(&Extension::DialogueLineDone);

    // A skip-all press ends the dialogue at once. Otherwise the full text stays until a further
    // press, so skip-current first completes the line and then moves on. Without a skip-current
    // button the next line follows by itself.
    if (IsSkipAll(pressed)) {
        _skipDialogue = true;
    } else if (_skipCurrentDialogue) {
        const CancellationSource pause;
        pressed = co_await WaitForInputButton({_skipCurrentDialogue, _skipAllDialogue}, pause.Token());
        pause.Cancel();
        _skipDialogue = IsSkipAll(pressed);
    }
}

Async<Ref<Button>> DialogueController::PresentLine(DialogueLine dialogueLine, CancellationToken token) {
    std::vector<Async<>> animations = MoveCharacters(dialogueLine._characters, token);
    // Hidden before the new text is set, so the line does not flash up whole ahead of its delay or
    // typing.
    _textField->VisibleCharacters = 0;
    _textField->SetText(GetDialogueText(dialogueLine));
    if (_dialogueSettings && _dialogueSettings->_animateText) {
        animations.push_back(PlayText(token));
    } else {
        co_await TextDelay(token);
        TellExtensions(&Extension::DialogueLineStart, pageIndex);
        RevealText();
    }

    const Async<Ref<Button>> press = WaitForInputButton({_skipCurrentDialogue, _skipAllDialogue}, token);
    // Index 0 is the press. Only then does it have a result to read; if the animations finish
    // first, the caller gets null.
    const bool pressedFirst = co_await WhenAny(press, WhenAll(animations)) == 0;
    co_return pressedFirst ? press.Result() : nullptr;
}

// Every slot gets a movement. With three slots and two characters the third slot is given none and
// empties; with the counts reversed the third character is dropped with a warning. HideDialogue
// passes an empty list to clear them all.
std::vector<Async<>> DialogueController::MoveCharacters(const std::vector<Character>& characters,
                                                        const CancellationToken& token) {
    if (_characterSlots.size() < characters.size()) {
        Log::Warning(
            "Not enough character slots in dialogue controller. One or more characters will not be displayed.");
    }
    std::vector<Async<>> movements;
    for (size_t i = 0; i < _characterSlots.size(); ++i) {
        const OptionalCharacter character = i < characters.size() ? OptionalCharacter(characters[i]) : std::nullopt;
        movements.push_back(_characterSlots[i]->AnimateToState(character, token));
    }
    return movements;
}

Async<Ref<Button>> DialogueController::WaitForInputButton(std::vector<Ref<Button>> buttons, CancellationToken token) {
    return Jov::Core::AsyncNavigationSystem::AsyncUtils::WaitForInputButton(std::move(buttons), std::move(token));
}

std::string DialogueController::GetDialogueText(const DialogueLine& dialogueLine) const {
    return LocalizedText(_dialogueLocalization, dialogueLine._localizationKey, dialogueLine._localDialogueText);
}

Async<> DialogueController::PlayText(CancellationToken token) {
    try {
        co_await TextDelay(token);
    } catch (const OperationCancelled&) {
        // A press during the delay must not leave the player in front of an empty box.
        RevealText();
        co_return;
    }
    // Reached only when the delay was not cut short; after a press during it, extensions get no
    // start for this line.
    TellExtensions(&Extension::DialogueLineStart, pageIndex);

    // The settings are set here, because PresentLine starts the typing only when they ask for it.
    const float perCharacter = _dialogueSettings->_textPerCharDuration;
    float timer = 0;
    // A duration of zero or less skips the loop, which also avoids dividing by zero. The count
    // comes from the total time, so fractions are not lost: at 0.005 per character, frames of
    // 0.016 seconds show 3 characters, then 6. The clamp lands exactly on the length, which ends
    // the loop.
    while (perCharacter > 0 && _textField->VisibleCharacters != TextLength() && !token.IsCancelled()) {
        co_await NextFrame();
        timer += Time::Delta();
        _textField->VisibleCharacters = std::clamp(ClampCast<int>(timer / perCharacter), 0, TextLength());
    }
    RevealText();
}

Async<> DialogueController::TextDelay(const CancellationToken& token) const {
    const float delay = _dialogueSettings ? _dialogueSettings->_textDelayBeforePrint : 0;
    // Without a positive delay the result is already complete, so the text can start without a
    // timer.
    return delay > 0 ? DelayMilliseconds(WholeMilliseconds(delay), token) : Async<>::Completed();
}

int DialogueController::TextLength() const {
    return ClampCast<int>(Text::Length(_textField->Text()));
}

} // namespace Bramblewick::AsyncDialogueSystem
