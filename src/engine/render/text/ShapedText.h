#pragma once

#include "engine/render/text/Font.h"
#include "engine/render/text/RichText.h"

namespace Bramblewick {

/// A range of characters that share a baseline. Its measures are for a text size of 1.
struct TextLine {
    int Begin = 0;
    /// Past the last character, a closing line break included.
    int End = 0;
    /// Without the spaces at its end.
    float Width = 0;
    float Ascent = 0;
    float Descent = 0;
    /// Whether it ends inside a word that was too long for any line.
    bool SplitsWord = false;
};

/// A text turned into glyphs, as one endless line. Its measures are for a text size of 1, so it serves every size.
class ShapedText {
public:
    ShapedText(std::string_view text, const TextStyle& style);

    int CharacterCount() const { return static_cast<int>(_text.Characters.size()); }
    const CharacterStyle& StyleAt(int index) const { return _text.Styles[index]; }

    /// How far the pen moves over the characters from `begin` up to `end`.
    float Advance(int begin, int end) const { return static_cast<float>(_pen[end] - _pen[begin]); }

    /// The glyphs with ink for the characters from `begin` up to `end`. Their offsets count from their character's pen
    /// position, in font units.
    std::span<const ShapedGlyph> Glyphs(int begin, int end) const;

    /// Replaces `lines`. There is always at least one.
    void BreakLines(float maxWidth, std::vector<TextLine>& lines) const;

    TextLine MeasureLine(int begin, int end) const;

private:
    void Shape(const std::string& family);
    void PlaceGlyphs();
    TextLine NextLine(int begin, float maxWidth) const;
    bool IsBlank(int index) const;

    StyledText _text;
    std::vector<ShapedGlyph> _glyphs;
    /// The pen position before each character, and after the last.
    std::vector<double> _pen;
    /// Whether a line may or must end after each character.
    std::vector<char> _breaks;
    float _ascent = 0;
    float _descent = 0;
};

} // namespace Bramblewick
