#pragma once

#include "engine/render/Picture.h"

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace Bramblewick {

/// Every measure of a font or glyph is given for text of this size.
inline constexpr float FontUnitsPerEm = 100;

/// The white shape of one glyph.
class Glyph final : public Picture {
public:
    Glyph(FT_FaceRec_& face, unsigned index, const Rect& bounds);

    /// Where the picture lies, seen from the pen on the baseline.
    const Rect& Bounds() const { return _bounds; }

    Bitmap Rasterize(int width, int height) const override;

private:
    FT_FaceRec_& _face;
    unsigned _index;
    Rect _bounds;
};

struct ShapedGlyph {
    /// Null for a glyph without ink.
    const Glyph* Shape;
    /// The index of the first character that it stands for.
    int Character;
    Vec2 Offset;
    float Advance;
};

/// One face of one font file.
class Font {
public:
    /// Throws when the file cannot be read.
    Font(FT_LibraryRec_& library, const std::string& file, int faceIndex);
    ~Font();

    float Ascent() const;
    /// Positive.
    float Descent() const;

    /// Appends the glyphs for the characters from `begin` up to `end`, left to right.
    void Shape(std::u32string_view text, int begin, int end, std::vector<ShapedGlyph>& glyphs);

private:
    const Glyph* GlyphAt(unsigned index);
    float Scaled(long designUnits) const;

    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> _face;
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> _shaper;
    std::unordered_map<unsigned, std::unique_ptr<Glyph>> _glyphs;
};

} // namespace Bramblewick
