#pragma once

#include "engine/core/Math.h"
#include "engine/data/EnumTable.h"

#include <optional>
#include <string>

namespace Bramblewick {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// What happens to text that does not fit its box. `Ellipsis` drops it and ends the last line with "…".
enum class TextOverflow { Overflow, Ellipsis };

inline EnumTable DescribeEnum(HorizontalAlignment) {
    return {"Left", "Center", "Right"};
}
inline EnumTable DescribeEnum(VerticalAlignment) {
    return {"Top", "Middle", "Bottom"};
}
inline EnumTable DescribeEnum(TextOverflow) {
    return {"Overflow", "Ellipsis"};
}

/// Everything that decides where the glyphs of a text go. Sizes are in local units.
struct TextStyle {
    /// The family of an installed font; empty for the game's own. Missing glyphs come from other installed fonts.
    std::string Font;
    float Size = 36;
    bool Bold = false;
    bool Italic = false;
    HorizontalAlignment Horizontal = HorizontalAlignment::Left;
    VerticalAlignment Vertical = VerticalAlignment::Top;
    bool Wrap = true;
    TextOverflow Overflow = TextOverflow::Overflow;
    /// Multiplies the distance between lines.
    float LineSpacing = 1;

    /// Shrinks the text from `Size` down to `MinSize` until it fits its box.
    bool AutoSize = false;
    float MinSize = 12;

    /// Reads `<b>`, `<i>`, `<color=#RRGGBB[AA]>` and `<size=N>` or `<size=N%>`. Other well-formed tags are dropped,
    /// and a "<" that opens no tag is shown.
    bool RichText = true;

    bool operator==(const TextStyle&) const = default;
};

/// How laid-out text is coloured. Changing it costs no layout.
struct TextPaint {
    /// A colour tag replaces its RGB; its alpha applies to everything, outline and shadow too.
    Color Tint{0, 0, 0, 1};
    /// Shows only so many characters, which stay where the whole text puts them.
    std::optional<int> VisibleCharacters;

    float OutlineWidth = 0;
    Color OutlineColor{0, 0, 0, 1};

    /// No shadow at (0, 0).
    Vec2 ShadowOffset{0, 0};
    Color ShadowColor{0, 0, 0, 0.5f};
};

} // namespace Bramblewick
