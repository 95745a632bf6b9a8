#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace Bramblewick {

/// A text being edited, with a caret and a selection. Places are counted in code points.
class TextBuffer {
public:
    const std::u32string& Characters() const { return _characters; }
    int Length() const { return static_cast<int>(_characters.size()); }
    /// Puts the caret at the end.
    void Assign(std::string_view utf8);
    std::string ToUtf8() const;

    int Caret() const { return _caret; }
    /// Drops the selection.
    void MoveCaret(int place);
    /// Moves the caret and leaves the other end of the selection where it is.
    void SelectTo(int place);

    bool HasSelection() const { return _anchor != _caret; }
    int SelectionStart() const { return std::min(_anchor, _caret); }
    int SelectionEnd() const { return std::max(_anchor, _caret); }
    std::string SelectedText() const;

    /// Replaces the selection.
    void Insert(char32_t character);
    void EraseSelection();
    /// Erases the selection or, without one, the character before (-1) or after (1) the caret.
    void Erase(int direction);

private:
    std::u32string _characters;
    int _caret = 0;
    int _anchor = 0;
};

} // namespace Bramblewick
