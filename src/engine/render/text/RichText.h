#pragma once

#include "engine/render/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace Bramblewick {

struct CharacterStyle {
    bool Bold = false;
    bool Italic = false;
    /// Relative to the text's size.
    float Scale = 1;
    /// None keeps the text's colour.
    std::optional<Color> Tint;
};

/// A text without its markup, with one style for each character.
struct StyledText {
    std::u32string Characters;
    std::vector<CharacterStyle> Styles;
};

/// Never fails; see `TextStyle::RichText`. CR LF and a lone CR become LF.
StyledText ParseRichText(std::string_view text, const TextStyle& style);

} // namespace Bramblewick
