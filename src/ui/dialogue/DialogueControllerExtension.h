#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "ui/dialogue/Dialogue.h"

namespace Bramblewick::AsyncDialogueSystem {

/// Hears every step of the window that lists it.
class DialogueControllerExtension : public Component {
public:
    virtual void DialoguePrepare(const Dialogue& /*dialogue*/) {}
    /// The window is about to be activated.
    virtual void DialogueShow() {}
    virtual void DialogueHide() {}
    virtual void DialogueLinePrepare(int /*index*/) {}
    /// The text is shown, or starts to type.
    virtual void DialogueLineStart(int /*index*/) {}
    /// The characters and the text have finished, or a button has ended them.
    virtual void DialogueLineDone() {}
    virtual void DialogueSkipped() {}

protected:
    DialogueControllerExtension() = default;
};

/// Passes the steps on to listeners in data.
class DialogueControllerEvents : public DialogueControllerExtension {
public:
    static void Describe(Fields<DialogueControllerEvents>& fields);

    BoundEvent<const Dialogue&> OnDialoguePrepare;
    BoundEvent<> OnDialogueStart;
    BoundEvent<> OnDialogueDone;
    BoundEvent<int> OnDialogueLinePrepare;
    BoundEvent<int> OnDialogueLineStart;
    BoundEvent<> OnDialogueLineDone;
    BoundEvent<> OnDialogueSkipped;

    void DialoguePrepare(const Dialogue& dialogue) override { OnDialoguePrepare.Raise(dialogue); }
    void DialogueShow() override { OnDialogueStart.Raise(); }
    void DialogueHide() override { OnDialogueDone.Raise(); }
    void DialogueLinePrepare(int index) override { OnDialogueLinePrepare.Raise(index); }
    void DialogueLineStart(int index) override { OnDialogueLineStart.Raise(index); }
    void DialogueLineDone() override { OnDialogueLineDone.Raise(); }
    void DialogueSkipped() override { OnDialogueSkipped.Raise(); }
};

} // namespace Bramblewick::AsyncDialogueSystem
