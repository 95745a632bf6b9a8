/*
 * Keeps edited text as code points with two ends of a selection, which coincide when nothing is
 * selected. Edits erase the selection first and finish through `MoveCaret`, which joins the ends
 * again.
 */
#include "engine/ui/controls/TextBuffer.h"

#include "engine/core/Text.h"

namespace Bramblewick {

void TextBuffer::Assign(std::string_view utf8) {
    _characters = Text::ToCodePoints(utf8);
    MoveCaret(Length());
}

std::string TextBuffer::ToUtf8() const {
    return Text::FromCodePoints(_characters);
}

void TextBuffer::MoveCaret(int place) {
    SelectTo(place);
    _anchor = _caret;
}

void TextBuffer::SelectTo(int place) {
    _caret = std::clamp(place, 0, Length());
}

std::string TextBuffer::SelectedText() const {
    return Text::FromCodePoints(_characters.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextBuffer::Insert(char32_t character) {
    EraseSelection();
    _characters.insert(_characters.begin() + _caret, character);
    MoveCaret(_caret + 1);
}

void TextBuffer::EraseSelection() {
    _characters.erase(SelectionStart(), SelectionEnd() - SelectionStart());
    // The smaller end is still a valid place after the erasing.
    MoveCaret(SelectionStart());
}

void TextBuffer::Erase(int direction) {
    if (!HasSelection()) {
        // Selects the neighbour to erase; at either end of the text the clamp leaves nothing
        // selected.
        SelectTo(_caret + direction);
    }
    EraseSelection();
}

} // namespace Bramblewick
