/*
 * Shapes a styled text once and then breaks it into lines for any width without shaping again. The
 * constructor parses the markup, finds the possible line breaks, has `Shape` collect glyphs run by
 * run and lets `PlaceGlyphs` sum up pen positions. With these sums, the width of a range is one
 * subtraction, on which `BreakLines`, `NextLine` and `MeasureLine` build. Characters, styles and
 * breaks share one index; `_pen` has one entry more.
 */
#include "engine/render/text/ShapedText.h"

#include "engine/render/text/FontFamily.h"

#include <linebreak.h>

namespace Bramblewick {

namespace {

/// Fonts that set their lines tighter than this get the difference, half above and half below.
constexpr float MinLineHeight = 1.2f;
constexpr float TabWidthInSpaces = 4;
/// Bold letters stand this much further apart, so that they stay distinct at small sizes and inside an outline.
constexpr float BoldTracking = 0.03f * FontUnitsPerEm;

// Includes the Unicode line and paragraph separators. These characters take part in line breaking
// but show no glyph.
bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0) || character == 0x2028 || character == 0x2029;
}

std::vector<char> FindBreaks(std::u32string text) {
    [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
    // The library ends every text with a forced break; on an added character that one cannot be taken for a real one.
    text.push_back(U'x');
    std::vector<char> breaks(text.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, breaks.data());
    breaks.pop_back();
    return breaks;
}

} // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style)
    : _text(ParseRichText(text, style)), _breaks(FindBreaks(_text.Characters)) {
    const Font& font = FontFamily::Get(style.Font, style.Bold).Primary();
    // An ascent of 80 and a descent of 20 make a height of 1.0, so 0.2 is added: `_ascent` becomes
    // 0.9 and `_descent` 0.3.
    const float leading = std::max(0.0f, MinLineHeight - (font.Ascent() + font.Descent()) / FontUnitsPerEm);
    _ascent = font.Ascent() / FontUnitsPerEm + leading / 2;
    _descent = font.Descent() / FontUnitsPerEm + leading / 2;
    Shape(style.Font);
    PlaceGlyphs();
}

void ShapedText::Shape(const std::string& family) {
    // Controls are shaped as spaces, one for one, so fonts show no placeholder for them and the
    // indexes still match.
    std::u32string printable = _text.Characters;
    std::ranges::replace_if(printable, IsControl, U' ');
    const auto fontAt = [&](int index) {
        return &FontFamily::Get(family, StyleAt(index).Bold).FontFor(printable[index]);
    };

    // A run goes on while characters resolve to the same font. Changes of size, slant or colour do
    // not end it.
    for (int begin = 0, end = 0; begin < CharacterCount(); begin = end) {
        Font* font = fontAt(begin);
        for (++end; end < CharacterCount() && fontAt(end) == font;) {
            ++end;
        }
        font->Shape(printable, begin, end, _glyphs);
    }
}

void ShapedText::PlaceGlyphs() {
    std::vector<float> advances(_text.Characters.size());
    for (ShapedGlyph& glyph : _glyphs) {
        // A character may have several glyphs: if the first advances by 60, a mark after it with
        // an offset of -30 ends up at 30 from the character's pen.
        glyph.Offset.x += advances[glyph.Character];
        advances[glyph.Character] += glyph.Advance;
    }
    // Has to wait until the advances are summed, since spaces have an advance but no shape.
    std::erase_if(_glyphs, [](const ShapedGlyph& glyph) { return !glyph.Shape; });

    _pen.assign(1, 0);
    for (int i = 0; i < CharacterCount(); ++i) {
        const char32_t character = _text.Characters[i];
        // A tab was shaped as a space and counts four times; other controls take no room.
        const float repeats = character == U'\t' ? TabWidthInSpaces : IsControl(character) ? 0 : 1;
        // Characters without an advance of their own, such as those merged into the glyph before,
        // get no tracking.
        const float tracking = StyleAt(i).Bold && advances[i] > 0 ? BoldTracking : 0;
        _pen.push_back(_pen.back() + (advances[i] + tracking) * repeats * StyleAt(i).Scale / FontUnitsPerEm);
    }
}

std::span<const ShapedGlyph> ShapedText::Glyphs(int begin, int end) const {
    const auto first = std::ranges::lower_bound(_glyphs, begin, {}, &ShapedGlyph::Character);
    return {first, std::ranges::lower_bound(first, _glyphs.end(), end, {}, &ShapedGlyph::Character)};
}

void ShapedText::BreakLines(float maxWidth, std::vector<TextLine>& lines) const {
    lines.clear();
    for (int begin = 0; begin < CharacterCount(); begin = lines.back().End) {
        lines.push_back(NextLine(begin, maxWidth));
    }
    // An empty text, or one that ends in a line break, gets an empty last line, so "a\n" has two.
    if (_breaks.empty() || _breaks.back() == LINEBREAK_MUSTBREAK) {
        lines.push_back(MeasureLine(CharacterCount(), CharacterCount()));
    }
}

TextLine ShapedText::NextLine(int begin, float maxWidth) const {
    std::optional<int> lastChance;
    for (int i = begin; i < CharacterCount(); ++i) {
        // The first character is always taken, so each line makes progress. Blanks may hang over
        // the edge, and characters without width stay with the one before.
        if (i > begin && !IsBlank(i) && Advance(i, i + 1) > 0 && Advance(begin, i + 1) > maxWidth) {
            // With characters 1 wide and room for 4, "ab cd" overflows at `d` and goes back to the
            // break after the space: the line ends at 3 and measures 2. Without such a break the
            // word is split here.
            TextLine line = MeasureLine(begin, lastChance.value_or(i));
            line.SplitsWord = !lastChance;
            return line;
        }
        if (_breaks[i] == LINEBREAK_MUSTBREAK) {
            return MeasureLine(begin, i + 1);
        }
        if (_breaks[i] == LINEBREAK_ALLOWBREAK) {
            lastChance = i + 1;
        }
    }
    return MeasureLine(begin, CharacterCount());
}

TextLine ShapedText::MeasureLine(int begin, int end) const {
    // An empty line still has the height of normal text.
    float scale = begin == end ? 1 : 0;
    for (int i = begin; i < end; ++i) {
        scale = std::max(scale, StyleAt(i).Scale);
    }
    int inkEnd = end;
    while (inkEnd > begin && IsBlank(inkEnd - 1)) {
        --inkEnd;
    }
    return {begin, end, Advance(begin, inkEnd), _ascent * scale, _descent * scale};
}

bool ShapedText::IsBlank(int index) const {
    return _text.Characters[index] == U' ' || IsControl(_text.Characters[index]);
}

} // namespace Bramblewick
