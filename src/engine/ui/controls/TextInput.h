#pragma once

#include "engine/async/Async.h"
#include "engine/async/Cancellation.h"
#include "engine/input/Key.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/TextBuffer.h"

#include <functional>

namespace Bramblewick {

/// A field to type in. A press starts the editing; Return, the back key or a press elsewhere ends it.
class TextInput : public Control, public IDragHandler, public ILabelPainter {
public:
    static void Describe(Fields<TextInput>& fields);

    TextInput();

    /// Raised for every real change, also one made by code; for typing at most once per frame.
    BoundEvent<std::string> OnValueChanged;
    /// Raised in the frame of the key or press that ended the editing.
    BoundEvent<std::string> OnEndEdit;

    /// Decides whether a typed or pasted character may go into the text at a place. Without one, all may.
    std::function<bool(const std::string& text, int index, char32_t character)> CharacterFilter;
    /// The most code points that can be typed.
    std::optional<int> CharacterLimit;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    /// Completes with the new text inside the next change. Fails as cancelled with the token.
    Async<std::string> NextChange(CancellationToken token = {});

    const Ref<Label>& TextLabel() const { return _label; }
    /// Shown while the text is empty; may be none.
    const Ref<Graphic>& Placeholder() const { return _placeholder; }

    void BeginEditing();
    void EndEditing();

    void OnPointerDown(const PointerEvent& event) override;
    Ref<SceneObject> HandOverDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnEarlyUpdate() override;

private:
    void Paint(DrawList& list, const UiState& state) const override;
    void PaintSelection(DrawList& list, const UiState& state) const;

    /// Returns false when the keystroke ends the editing.
    bool Apply(const Keystroke& stroke);
    void ApplyShortcut(Key key);
    void MoveCaret(Key key);
    void Type(char32_t character);
    void Commit();
    void ShowText();
    void ScrollToCaret();
    Rect TextBox() const;
    int PlaceAt(Vec2 pixel) const;

    Ref<Label> _label;
    Ref<Graphic> _placeholder;
    std::string _text;
    /// Return then starts a new line instead of ending the editing.
    bool _multiline = false;
    TextBuffer _buffer;
    bool _isEditing = false;
    Vec2 _scroll{};
    double _caretMovedAt = 0;
};

} // namespace Bramblewick
