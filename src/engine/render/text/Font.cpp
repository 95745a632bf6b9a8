/*
 * Opens one font face twice, with FreeType for outlines and with HarfBuzz for shaping, and turns
 * characters into positioned glyphs. `Shape` asks HarfBuzz for glyph indexes and positions, and
 * `GlyphAt` makes and caches a `Glyph` for each index. Bounds are measured once from the outline,
 * while pixels are made when `Rasterize` is called for a certain size. Both paths go through
 * `LoadOutline`, so that the bounds match the thickened shape that is drawn.
 */
#include "engine/render/text/Font.h"

#include "engine/render/Bitmap.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

namespace Bramblewick {

namespace {

/// Keeps the smoothed edge of small text inside the glyph's quad.
constexpr float GlyphMargin = 0.06f * FontUnitsPerEm;

/// Unhinted strokes look faint at small sizes, so all are made thicker by this share of the text size.
constexpr float ExtraWeight = 0.016f;

// The outline belongs to the face's glyph slot and lasts until the next load from that face, so
// finish with it before loading another glyph. Null stands for a glyph without points or one that
// is no outline.
FT_Outline* LoadOutline(FT_FaceRec& face, unsigned index) {
    if (FT_Load_Glyph(&face, index, FT_LOAD_NO_SCALE) != 0 || face.glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
        face.glyph->outline.n_points == 0) {
        return nullptr;
    }
    FT_Outline* outline = &face.glyph->outline;
    // FreeType's emboldening pushes the shape up and to the right, so it is moved back by half: at
    // 1000 units per em, `extra` is 16 and the shift is -8.
    const long extra = std::lround(ExtraWeight * face.units_per_EM);
    FT_Outline_Embolden(outline, extra);
    FT_Outline_Translate(outline, -extra / 2, -extra / 2);
    return outline;
}

FT_Face OpenFace(FT_LibraryRec_& library, const std::string& file, int faceIndex) {
    FT_Face face = nullptr;
    if (FT_New_Face(&library, file.c_str(), faceIndex, &face) != 0) {
        throw std::runtime_error(fmt::format("Cannot read the font {0}", file));
    }
    return face;
}

/// Its positions are in the font's design units.
hb_font_t* OpenShaper(const std::string& file, int faceIndex) {
    // HarfBuzz counts references: the font holds the face and the face holds the blob. Dropping
    // the local references leaves the font as sole owner.
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    hb_font_t* font = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

} // namespace

// Keeps a reference to the face and must not outlive its `Font`, which declares `_glyphs` after
// `_face` and so destroys the glyphs first.
Glyph::Glyph(FT_FaceRec_& face, unsigned index, const Rect& bounds)
    : Picture(bounds.Size), _face(face), _index(index), _bounds(bounds) {}

Bitmap Glyph::Rasterize(int width, int height) const {
    Bitmap bitmap(width, height);
    FT_Outline* outline = LoadOutline(_face, _index);
    if (!outline) {
        return bitmap;
    }
    constexpr float SubpixelsPerPixel = 64;
    const Vec2 scale = Vec2(width, height) * SubpixelsPerPixel / _bounds.Size;
    for (FT_Vector& point : std::span(outline->points, static_cast<std::size_t>(outline->n_points))) {
        // From design units to FreeType's 64ths of a pixel. At 1000 units per em, x = 500 becomes
        // 50; with bounds from -6 and 62 wide on 124 pixels, it lands at (50 + 6) * 128 = 7168,
        // which is pixel 112.
        const Vec2 placed = (Vec2(point.x, point.y) * (FontUnitsPerEm / _face.units_per_EM) - _bounds.Min) * scale;
        point = {std::lround(placed.x), std::lround(placed.y)};
    }

    FT_Raster_Params params{};
    // Direct mode hands over spans instead of filling a FreeType bitmap. Clipping keeps these
    // spans inside the bitmap, since the callback checks no bounds.
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.clip_box = {0, 0, width, height};
    params.user = &bitmap;
    params.gray_spans = [](int y, int count, const FT_Span* spans, void* target) {
        for (const FT_Span& span : std::span(spans, static_cast<std::size_t>(count))) {
            // White already multiplied by its coverage. Rows count upwards, so row 0 is the bottom
            // of the glyph.
            const std::uint8_t ink = span.coverage;
            std::fill_n(&static_cast<Bitmap*>(target)->At(span.x, y), span.len, Pixel{ink, ink, ink, ink});
        }
    };
    FT_Outline_Render(_face.glyph->library, outline, &params);
    return bitmap;
}

// FreeType opens the file first and throws if it cannot. HarfBuzz would quietly go on with an
// empty blob.
Font::Font(FT_LibraryRec_& library, const std::string& file, int faceIndex)
    : _face(OpenFace(library, file, faceIndex), &FT_Done_Face),
      _shaper(OpenShaper(file, faceIndex), &hb_font_destroy) {}

Font::~Font() = default;

float Font::Ascent() const {
    return Scaled(_face->ascender);
}

float Font::Descent() const {
    return Scaled(-_face->descender);
}

void Font::Shape(std::u32string_view text, int begin, int end, std::vector<ShapedGlyph>& glyphs) {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), &hb_buffer_destroy);
    // HarfBuzz gets the whole text and a range, so it can see the neighbouring characters, and its
    // clusters are indexes into the whole text.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(begin), end - begin);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Guessing fills in just what is unset, so the direction has to be set before.
    hb_buffer_guess_segment_properties(buffer.get());
    // A ligature would appear in one piece while a text is typed out, and leave no place for a caret.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index. Left to right, clusters never decrease,
        // which the binary search in `ShapedText::Glyphs` needs.
        glyphs.push_back({GlyphAt(infos[i].codepoint),
                          static_cast<int>(infos[i].cluster),
                          {Scaled(positions[i].x_offset), Scaled(positions[i].y_offset)},
                          Scaled(positions[i].x_advance)});
    }
}

const Glyph* Font::GlyphAt(unsigned index) {
    // Glyphs without ink are cached too, as null. The map owns glyphs through pointers, so the
    // addresses given out survive its growth.
    const auto [entry, isNew] = _glyphs.try_emplace(index);
    if (const FT_Outline* outline = isNew ? LoadOutline(*_face, index) : nullptr) {
        FT_BBox box;
        // The control box may be larger than the ink but never cuts into it, and needs no curve to
        // be solved.
        FT_Outline_Get_CBox(outline, &box);
        const Vec2 min = Vec2(Scaled(box.xMin), Scaled(box.yMin)) - GlyphMargin;
        const Vec2 max = Vec2(Scaled(box.xMax), Scaled(box.yMax)) + GlyphMargin;
        entry->second = std::make_unique<Glyph>(*_face, index, Rect{min, max - min});
    }
    return entry->second.get();
}

float Font::Scaled(long designUnits) const {
    return static_cast<float>(designUnits) * FontUnitsPerEm / _face->units_per_EM;
}

} // namespace Bramblewick
