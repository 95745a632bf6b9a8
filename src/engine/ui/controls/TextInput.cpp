/*
 * Edits a text from keystrokes and pointer input and draws it, scrolled, with caret and selection.
 * Keystrokes change `_buffer` first; `Commit` then copies the result to `_text`, updates the label
 * and raises the change event. The update step runs only while editing and ends it when a key says
 * so, the selection moves to another object or input is no longer accepted. Drawing and hit
 * testing both use `TextBox`, so that they agree on the scrolled position.
 */
#include "engine/ui/controls/TextInput.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/EventSystem.h"

namespace Bramblewick {

namespace {

constexpr float CaretWidth = 3;
constexpr double BlinkSeconds = 1.06;
constexpr Color SelectionColor{0.44f, 0.75f, 0.87f, 0.55f};

} // namespace

void TextInput::Describe(Fields<TextInput>& fields) {
    fields.Inherit<Control>()
        .Add("label", &TextInput::_label)
        .Add("placeholder", &TextInput::_placeholder)
        .Add("text", &TextInput::_text)
        .Add("multiline", &TextInput::_multiline)
        .Add("characterLimit", &TextInput::CharacterLimit)
        .Add("onValueChanged", &TextInput::OnValueChanged)
        .Add("onEndEdit", &TextInput::OnEndEdit);
}

TextInput::TextInput() {
    PressFeedback = false;
}

void TextInput::SetText(std::string_view text) {
    if (text != _text) {
        // `_text` stays old here, because `Commit` finds the change by comparing it with the
        // buffer.
        _buffer.Assign(text);
        Commit();
    }
}

Async<std::string> TextInput::NextChange(CancellationToken token) {
    return NextRaise(OnValueChanged, token);
}

void TextInput::BeginEditing() {
    if (AcceptsInput()) {
        EventSystem::Select(&Object());
        _isEditing = true;
        _caretMovedAt = Time::UnscaledNow();
    }
}

void TextInput::EndEditing() {
    // The flag falls before the event is raised, so a second call does nothing and a handler may
    // start editing again.
    if (std::exchange(_isEditing, false)) {
        _buffer.MoveCaret(_buffer.Length());
        _scroll = {};
        OnEndEdit.Raise(_text);
    }
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    BeginEditing();
    _buffer.MoveCaret(PlaceAt(event.Position));
}

Ref<SceneObject> TextInput::HandOverDrag(const PointerEvent& event) {
    const Vec2 distance = glm::abs(event.Position - event.PressPosition);
    const Ref<ScrollView> view = Object().GetInParents<ScrollView>();
    // A mostly vertical drag on a single-line field scrolls the view around it: 4 pixels across
    // and 12 up are handed over, 12 across and 4 up select text.
    return view && distance.y > distance.x && !_multiline ? &view->Object() : nullptr;
}

void TextInput::OnDrag(const PointerEvent& event) {
    if (_isEditing) {
        _buffer.SelectTo(PlaceAt(event.Position));
    }
}

void TextInput::OnEnabled() {
    _buffer.Assign(_text);
    if (_label) {
        // What the player types is never markup, and the caret counts every character.
        TextStyle style = _label->Style();
        style.RichText = false;
        style.Wrap = _multiline;
        style.Vertical = _multiline ? VerticalAlignment::Top : style.Vertical;
        style.Overflow = TextOverflow::Overflow;
        _label->SetStyle(style);
        // `Paint` uses `_label` without a check, which holds because the painter is set only on an
        // existing label.
        _label->SetPainter(this);
    }
    if (const Ref<Label> hint = _placeholder.As<Label>(); hint && _multiline) {
        hint->SetAlignment(hint->Style().Horizontal, VerticalAlignment::Top);
    }
    ShowText();
}

void TextInput::OnDisabled() {
    Control::OnDisabled();
    // Unlike `EndEditing`, this raises no `OnEndEdit`.
    _isEditing = false;
    _scroll = {};
}

void TextInput::OnEarlyUpdate() {
    if (!_isEditing) {
        return;
    }
    // The keystrokes are applied in order up to the first that ends the editing; later ones in the
    // frame are dropped.
    const bool goesOn = EventSystem::Selected() == &Object() && AcceptsInput() &&
                        std::ranges::all_of(Input::Keystrokes(), [this](const Keystroke& key) { return Apply(key); });
    // `Commit` raises an event whose handlers may destroy this field, so `self` is tested before
    // any member is used again.
    const Ref<TextInput> self = this;
    if (!Input::Keystrokes().empty()) {
        _caretMovedAt = Time::UnscaledNow();
        Commit();
    }
    if (self && goesOn) {
        // Comes after `Commit`, so that the caret is measured in the label's new text.
        ScrollToCaret();
    } else if (self) {
        EndEditing();
    }
}

bool TextInput::Apply(const Keystroke& stroke) {
    if (stroke.Character != 0) {
        Type(stroke.Character);
        return true;
    }
    switch (stroke.Pressed) {
    case Key::Escape:
        return false;
    case Key::Return:
    case Key::KeypadEnter:
        if (_multiline) {
            Type(U'\n');
        }
        return _multiline;
    case Key::Backspace:
        _buffer.Erase(-1);
        return true;
    case Key::Delete:
        _buffer.Erase(1);
        return true;
    default:
        stroke.Control ? ApplyShortcut(stroke.Pressed) : MoveCaret(stroke.Pressed);
        return true;
    }
}

void TextInput::ApplyShortcut(Key key) {
    if (key == Key::A) {
        _buffer.MoveCaret(0);
        _buffer.SelectTo(_buffer.Length());
    } else if (key == Key::V) {
        // Pasting goes through `Type`, so the limit and the filter apply to each character. The
        // first one accepted replaces the selection; in a single-line field, line breaks are left
        // out.
        for (const char32_t character : Bramblewick::Text::ToCodePoints(Clipboard::GetText())) {
            Type(character);
        }
    } else if ((key == Key::C || key == Key::X) && _buffer.HasSelection()) {
        Clipboard::SetText(_buffer.SelectedText());
        if (key == Key::X) {
            _buffer.EraseSelection();
        }
    }
}

void TextInput::MoveCaret(Key key) {
    // With 3 to 7 selected, Left goes to 3 and Right to 7, dropping the selection without a
    // further step. Without one, a caret at 3 goes to 2 or 4.
    const int step = _buffer.HasSelection() ? 0 : 1;
    if (key == Key::Left) {
        _buffer.MoveCaret(_buffer.SelectionStart() - step);
    } else if (key == Key::Right) {
        _buffer.MoveCaret(_buffer.SelectionEnd() + step);
    } else if (key == Key::Home || key == Key::End) {
        _buffer.MoveCaret(key == Key::Home ? 0 : _buffer.Length());
    } else if ((key == Key::Up || key == Key::Down) && _label) {
        const Rect caret = _label->Shaped().Caret(TextBox(), _buffer.Caret());
        // The y axis points up, so the line above is one caret height higher.
        const Vec2 line{0, key == Key::Up ? caret.Height() : -caret.Height()};
        _buffer.MoveCaret(_label->Shaped().CaretIndexAt(TextBox(), caret.Center() + line));
    }
}

void TextInput::Type(char32_t character) {
    const bool isControl = Bramblewick::Text::CategoryOf(character) == Bramblewick::Text::Category::Control;
    if (isControl && !(_multiline && character == U'\n')) {
        return;
    }
    // A full text still takes a character over a selection, since at least one is erased for it:
    // at a limit of 10, replacing 2 of 10 leaves 9.
    const bool isFull = CharacterLimit && _buffer.Length() >= *CharacterLimit && !_buffer.HasSelection();
    if (!isFull && (!CharacterFilter || CharacterFilter(_buffer.ToUtf8(), _buffer.SelectionStart(), character))) {
        _buffer.Insert(character);
    }
}

void TextInput::Commit() {
    std::string text = _buffer.ToUtf8();
    if (text != _text) {
        // Stored before the event, so that handlers read the new text and a handler that sets the
        // same text again causes no further change.
        _text = text;
        ShowText();
        OnValueChanged.Raise(std::move(text));
    }
}

void TextInput::ShowText() {
    if (_label) {
        _label->SetText(_text);
    }
    if (_placeholder) {
        _placeholder->SetEnabled(_text.empty());
    }
}

Rect TextInput::TextBox() const {
    const Rect rect = _label->Object().LocalRect();
    return {rect.Min + _scroll, rect.Size};
}

int TextInput::PlaceAt(Vec2 pixel) const {
    const auto point = _label ? Canvas::ScreenTransformOf(_label->Object()).ToLocal(pixel) : std::nullopt;
    // Without a label, or when the pixel cannot be mapped onto it, the place is the end of the
    // text.
    return point ? _label->Shaped().CaretIndexAt(TextBox(), *point) : _buffer.Length();
}

void TextInput::ScrollToCaret() {
    if (!_label) {
        return;
    }
    const Axis axis = _multiline ? AxisY : AxisX;
    const Rect view = _label->Object().LocalRect();
    if (_label->PreferredSize(axis) <= view.Size[axis]) {
        // Text that has become short enough returns to its unscrolled place.
        _scroll = {};
        return;
    }
    const Rect caret = _label->Shaped().Caret(TextBox(), _buffer.Caret());
    // Shifts the text just far enough to show the caret. In a view from 0 to 100, a caret from 118
    // to 120 gives -20 and one starting at -15 gives +15; a visible caret changes nothing.
    _scroll[axis] +=
        std::max(view.Min[axis] - caret.Min[axis], 0.0f) - std::max(caret.Max()[axis] - view.Max()[axis], 0.0f);
}

void TextInput::Paint(DrawList& list, const UiState& state) const {
    const Rect view = _label->Object().LocalRect();
    UiState clipped = state;
    // The margin keeps a caret at the very edge from being cut off.
    clipped.ClipTo({view.Min - CaretWidth, view.Size + 2 * CaretWidth});
    list.SetClip(clipped.Clip);

    if (_isEditing) {
        // Drawn before the text, so that it lies behind the letters.
        PaintSelection(list, state);
    }
    _label->DrawText(list, state, TextBox());
    // The caret shows for the first 0.53 seconds of each period. Every keystroke restarts the
    // period, so it stays visible during steady typing.
    if (_isEditing && std::fmod(Time::UnscaledNow() - _caretMovedAt, BlinkSeconds) < BlinkSeconds / 2) {
        const Rect caret = _label->Shaped().Caret(TextBox(), _buffer.Caret());
        list.AddQuad({caret.Min, {CaretWidth, caret.Height()}}, {.Tint = state.Shade(_label->Tint())});
    }
}

void TextInput::PaintSelection(DrawList& list, const UiState& state) const {
    for (int place = _buffer.SelectionStart(); place < _buffer.SelectionEnd(); ++place) {
        const Rect before = _label->Shaped().Caret(TextBox(), place);
        const Rect after = _label->Shaped().Caret(TextBox(), place + 1);
        // Carets at different heights mean a line break between them, where one quad would stretch
        // across both lines.
        if (before.Min.y == after.Min.y) {
            list.AddQuad({before.Min, after.Max() - before.Min}, {.Tint = state.Shade(SelectionColor)});
        }
    }
}

} // namespace Bramblewick
