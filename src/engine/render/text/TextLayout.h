#pragma once

#include "engine/core/Math.h"
#include "engine/render/text/TextStyle.h"

#include <memory>
#include <string_view>

namespace Bramblewick {

class DrawList;

/// One text, shaped and broken into lines. Work is done on demand and kept until the text, the style or the size of
/// the box really changes, so every call may be made every frame.
/// A "character" is a code point of the text without its markup; CR LF counts as one.
class TextLayout {
public:
    TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    ~TextLayout();

    /// Takes UTF-8; damaged sequences show as replacement characters.
    void Set(std::string_view text, const TextStyle& style);

    int CharacterCount() const;

    /// The width of the longest line when nothing wraps, at the style's full size.
    float PreferredWidth() const;

    /// The height in a box of this width, at the style's full size; 0 for an empty text.
    float PreferredHeight(float width) const;

    int LineCount(const Rect& box) const;

    /// The size that the text has in this box after auto-sizing.
    float FittedSize(const Rect& box) const;

    /// The place before character `index` (clamped to 0..count): no width, and as high as its line.
    Rect Caret(const Rect& box, int index) const;

    /// The caret place nearest to a local point.
    int CaretIndexAt(const Rect& box, Vec2 point) const;

    /// Draws with the list's present transform and clip.
    void Draw(DrawList& list, const Rect& box, const TextPaint& paint) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Bramblewick
