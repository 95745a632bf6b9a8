/*
 * Fits a text into a box, draws it and answers questions about carets and size. `State` works
 * lazily: `Set` discards old results, `Text` shapes on first use, and `Arrange` chooses a size,
 * breaks lines, shortens them for an ellipsis and places them, keeping the result for the last box
 * size. Drawing and caret queries share that arrangement and so agree with each other.
 * `ShapedText` measures for a text size of 1, so lengths are divided by the size on the way in and
 * multiplied on the way out.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/render/DrawList.h"
#include "engine/render/OutlinePicture.h"
#include "engine/render/text/ShapedText.h"

namespace Bramblewick {

namespace {

// No line is wider than this, so just forced breaks remain.
constexpr float Unbounded = std::numeric_limits<float>::infinity();
/// Lets a text fit a box that was sized from its own preferred size, whatever the rounding on the way.
constexpr float Slack = 0.05f;
// Sizes are used as divisors, so they must not reach zero.
constexpr float SmallestSize = 0.01f;
constexpr int AutoSizeSteps = 7;
// Sideways shift per unit of height above the baseline.
constexpr float ItalicSlant = 0.2f;

// The share of the free width that goes to the left of a line: enumerator 0 gives none, 1 half and
// 2 all.
float Share(HorizontalAlignment alignment) {
    return static_cast<float>(alignment) / 2;
}

// The same for the free height above the text.
float Share(VerticalAlignment alignment) {
    return static_cast<float>(alignment) / 2;
}

/// The lines of a text in a box of one size.
struct Arrangement {
    // Empty while the rest is out of date.
    std::optional<Vec2> BoxSize;
    float Size = 0;
    std::vector<TextLine> Lines;
    /// Where each line's baseline starts, seen from the box's bottom left corner.
    std::vector<Vec2> Origins;
    bool EndsInEllipsis = false;
};

/// Text is drawn in up to three layers: shadow, outline and face.
struct Layer {
    Color Tint;
    // Off for shadow and outline, which keep their own colour under coloured text.
    bool TakesColorTags;
    Vec2 Offset;
    float OutlineWidth;
};

// Holds references to the list and the layer, so it must not outlive the call that makes it.
class GlyphPainter {
public:
    GlyphPainter(DrawList& list, const Layer& layer, float size, float pixelsPerUnit)
        : _list(list), _layer(layer), _size(size), _pixelsPerUnit(pixelsPerUnit) {}

    void Draw(const ShapedText& text, int begin, int end, Vec2 origin) const {
        for (const ShapedGlyph& glyph : text.Glyphs(begin, end)) {
            const Vec2 pen = origin + _layer.Offset + Vec2(text.Advance(begin, glyph.Character) * _size, 0);
            Draw(glyph, text.StyleAt(glyph.Character), pen);
        }
    }

private:
    void Draw(const ShapedGlyph& glyph, const CharacterStyle& style, Vec2 pen) const {
        // Local units per font unit: size 20 at a style scale of 1.5 gives 0.3.
        const float scale = _size * style.Scale / FontUnitsPerEm;
        Paint paint{glyph.Shape, scale * _pixelsPerUnit, _layer.Tint};
        if (_layer.TakesColorTags && style.Tint) {
            // A tag replaces the colour, but its opacity is still multiplied by the layer's, so
            // tagged text fades along with the rest.
            paint.Tint = style.Tint->WithAlpha(style.Tint->A * _layer.Tint.A);
        }
        float margin = 0;
        if (_layer.OutlineWidth > 0) {
            // The outline is made in font units, hence the division: a width of 3 at a scale of
            // 0.3 is 10. Its picture is larger than the glyph by a margin, by which the quad grows
            // too.
            const OutlinePicture& outline = glyph.Shape->Outline(_layer.OutlineWidth / scale);
            paint.Source = &outline;
            margin = outline.Margin();
        }
        const Vec2 min = (glyph.Offset + glyph.Shape->Bounds().Min - margin) * scale;
        const Vec2 max = (glyph.Offset + glyph.Shape->Bounds().Max() + margin) * scale;
        const float slant = style.Italic ? ItalicSlant : 0;
        // Slants about the baseline: a corner 10 above it moves 2 to the right, one below it moves
        // left, and the pen position stays.
        const auto corner = [&](float x, float y, Vec2 uv) { return PolygonPoint{pen + Vec2(x + slant * y, y), uv}; };
        const PolygonPoint quad[] = {corner(min.x, min.y, {0, 0}), corner(max.x, min.y, {1, 0}),
                                     corner(max.x, max.y, {1, 1}), corner(min.x, max.y, {0, 1})};
        _list.AddPolygon(quad, paint);
    }

    DrawList& _list;
    const Layer& _layer;
    float _size;
    float _pixelsPerUnit;
};

} // namespace

// Everything after `Source` and `Style` is derived from them and rebuilt on demand.
struct TextLayout::State {
    std::string Source;
    TextStyle Style;

    std::optional<ShapedText> Shaped;
    std::optional<ShapedText> Ellipsis;
    std::optional<float> NaturalWidth;
    // The width last asked for and the height found for it.
    std::optional<Vec2> HeightAtWidth;
    // Scratch space for measuring, apart from `Arranged.Lines`, so that a size query does not
    // disturb the arrangement.
    std::vector<TextLine> MeasuredLines;
    Arrangement Arranged;

    // Has to follow any change of `Source` or `Style`. Clearing `BoxSize` is enough to invalidate
    // the whole arrangement.
    void Forget() {
        Shaped.reset();
        Ellipsis.reset();
        NaturalWidth.reset();
        HeightAtWidth.reset();
        Arranged.BoxSize.reset();
    }

    const ShapedText& Text() { return Shaped ? *Shaped : Shaped.emplace(Source, Style); }
    // `fmax` also turns NaN into the smallest size, which `std::max` would not promise.
    float FullSize() const { return std::fmax(Style.Size, SmallestSize); }

    void Break(float width, float size, std::vector<TextLine>& lines) {
        Text().BreakLines(Style.Wrap ? (width + Slack) / size : Unbounded, lines);
    }

    // Line spacing stretches the distance between baselines, not the space above the first line or
    // below the last.
    float BaselineStep(const TextLine& upper, const TextLine& lower) const {
        return (upper.Descent + lower.Ascent) * Style.LineSpacing;
    }

    float Height(std::span<const TextLine> lines) const {
        // Needs at least one line, which `BreakLines` guarantees. Three lines of 0.9 and 0.3 at a
        // spacing of 1 give 0.9 + 0.3 + 2 * 1.2 = 3.6.
        float height = lines.front().Ascent + lines.back().Descent;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            height += BaselineStep(lines[i - 1], lines[i]);
        }
        return height;
    }

    bool Fits(Vec2 box, float size) {
        Break(box.x, size, MeasuredLines);
        const auto isTooWide = [&](const TextLine& line) {
            // A split word counts as a misfit, so automatic sizing shrinks the text to keep words
            // whole.
            return line.SplitsWord || line.Width * size > box.x + Slack;
        };
        return Height(MeasuredLines) * size <= box.y + Slack && std::ranges::none_of(MeasuredLines, isTooWide);
    }

    float SizeFor(Vec2 box) {
        float tooLarge = FullSize();
        if (!Style.AutoSize || Fits(box, tooLarge)) {
            return tooLarge;
        }
        // `fitting` starts untested: when even the smallest size overflows, it is returned all the
        // same.
        float fitting = std::clamp(Style.MinSize, SmallestSize, tooLarge);
        // Each step halves the interval, so between 10 and 40 the result ends within 30 / 128,
        // about 0.23, of the upper limit found.
        for (int step = 0; step < AutoSizeSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (Fits(box, middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    const Arrangement& Arrange(Vec2 box) {
        if (Arranged.BoxSize != box) {
            Arranged.Size = SizeFor(box);
            Break(box.x, Arranged.Size, Arranged.Lines);
            // Shortening precedes placing, because the ellipsis changes the width by which the
            // last line is aligned.
            Arranged.EndsInEllipsis =
                Style.Overflow == TextOverflow::Ellipsis && Shorten((box + Slack) / Arranged.Size);
            PlaceLines(box);
            // Set last, so that an exception on the way leaves no half-made arrangement marked as
            // valid.
            Arranged.BoxSize = box;
        }
        return Arranged;
    }

    /// Drops what does not fit and makes room for the ellipsis. False when everything fits.
    bool Shorten(Vec2 room) {
        std::vector<TextLine>& lines = Arranged.Lines;
        std::size_t kept = 1;
        // Stops before a line that would exceed the height, and after one that is too wide. The
        // first line is kept even if it is too tall.
        while (kept < lines.size() && lines[kept - 1].Width <= room.x && Height({lines.data(), kept + 1}) <= room.y) {
            ++kept;
        }
        if (kept == lines.size() && lines.back().Width <= room.x) {
            return false;
        }
        lines.resize(kept);
        if (!Ellipsis) {
            Ellipsis.emplace("…", Style);
        }
        TextLine& last = lines.back();
        int end = last.End;
        // With room for 10 and an ellipsis of 1, characters go until the line measures at most 9;
        // it may become empty.
        while (end > last.Begin && Text().Advance(last.Begin, end) + Ellipsis->Advance(0, 1) > room.x) {
            --end;
        }
        // Measuring again leaves out blanks at the new end, so the ellipsis follows the last
        // visible character directly.
        last = Text().MeasureLine(last.Begin, end);
        // The ellipsis counts for alignment; `DrawLayer` subtracts it again to find where it
        // starts.
        last.Width += Ellipsis->Advance(0, 1);
        return true;
    }

    void PlaceLines(Vec2 box) {
        const std::vector<TextLine>& lines = Arranged.Lines;
        const float size = Arranged.Size;
        // Starts at the top of the text and walks down. A text 60 high, centred in a box of 100,
        // starts at 80. When the text is taller than the box, the free height is negative and the
        // overflow is shared out in the same way.
        float baseline = box.y - (box.y - Height(lines) * size) * Share(Style.Vertical);
        Arranged.Origins.clear();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            baseline -= (i == 0 ? lines[i].Ascent : BaselineStep(lines[i - 1], lines[i])) * size;
            Arranged.Origins.emplace_back((box.x - lines[i].Width * size) * Share(Style.Horizontal), baseline);
        }
    }

    void DrawLayer(DrawList& list, const Rect& box, const Layer& layer, int visibleCharacters) {
        const auto& [boxSize, size, lines, origins, endsInEllipsis] = Arrange(box.Size);
        const Vec2 pixelsPerUnit = list.Transform().PixelsPerUnit(box.Center());
        // The denser axis decides, so that glyphs have enough pixels in both directions.
        const GlyphPainter painter(list, layer, size, std::max(pixelsPerUnit.x, pixelsPerUnit.y));
        // Lines are in text order, so the first one past the visible characters ends the loop.
        for (std::size_t i = 0; i < lines.size() && lines[i].Begin < visibleCharacters; ++i) {
            const TextLine& line = lines[i];
            const Vec2 origin = box.Min + origins[i];
            // The tested area extends well beyond the measured line, since slanted or overhanging
            // glyphs draw outside their advance.
            const float reach = 2 * line.Ascent * size;
            if (list.IsVisible({origin - reach, Vec2(line.Width * size, 0) + 2 * reach})) {
                painter.Draw(Text(), line.Begin, std::min(line.End, visibleCharacters), origin);
            }
        }
        // While a text is typed out, the ellipsis waits until the kept characters are all shown
        // and one more is due.
        if (endsInEllipsis && visibleCharacters > lines.back().End) {
            const float indent = (lines.back().Width - Ellipsis->Advance(0, 1)) * size;
            painter.Draw(*Ellipsis, 0, 1, box.Min + origins.back() + Vec2(indent, 0));
        }
    }
};

// These members are defined here because `State` is complete only in this place. A moved-from
// layout has no state and needs a new one assigned before further use.
TextLayout::TextLayout() : _state(std::make_unique<State>()) {}
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;
TextLayout::~TextLayout() = default;

void TextLayout::Set(std::string_view text, const TextStyle& style) {
    // Setting the same text and style again keeps all results, so callers can do it repeatedly at
    // the cost of a comparison.
    if (text != _state->Source || style != _state->Style) {
        _state->Source = text;
        _state->Style = style;
        _state->Forget();
    }
}

int TextLayout::CharacterCount() const {
    return _state->Text().CharacterCount();
}

float TextLayout::PreferredWidth() const {
    State& state = *_state;
    if (!state.NaturalWidth) {
        // Breaks at forced ends alone and ignores wrapping and automatic sizing.
        state.Break(Unbounded, 1, state.MeasuredLines);
        state.NaturalWidth = std::ranges::max(state.MeasuredLines, {}, &TextLine::Width).Width * state.FullSize();
    }
    return *state.NaturalWidth;
}

float TextLayout::PreferredHeight(float width) const {
    State& state = *_state;
    if (!state.HeightAtWidth || state.HeightAtWidth->x != width) {
        state.Break(width, state.FullSize(), state.MeasuredLines);
        // An empty text still has one line for the caret, but asks for no height.
        state.HeightAtWidth = {width, CharacterCount() == 0 ? 0 : state.Height(state.MeasuredLines) * state.FullSize()};
    }
    return state.HeightAtWidth->y;
}

int TextLayout::LineCount(const Rect& box) const {
    return static_cast<int>(_state->Arrange(box.Size).Lines.size());
}

float TextLayout::FittedSize(const Rect& box) const {
    return _state->Arrange(box.Size).Size;
}

Rect TextLayout::Caret(const Rect& box, int index) const {
    const Arrangement& arranged = _state->Arrange(box.Size);
    // An ellipsis may have cut the text, so the caret stops at the end of what was kept.
    index = std::clamp(index, 0, arranged.Lines.back().End);
    // The last line that begins at or before the index. An index on a boundary thus belongs to the
    // start of the lower line.
    const auto line = std::ranges::upper_bound(arranged.Lines, index, {}, &TextLine::Begin) - 1;
    const Vec2 origin = box.Min + arranged.Origins[line - arranged.Lines.begin()];
    // The rectangle has no width and reaches from the line's descent to its ascent.
    return {origin + Vec2(_state->Text().Advance(line->Begin, index), -line->Descent) * arranged.Size,
            {0, (line->Ascent + line->Descent) * arranged.Size}};
}

int TextLayout::CaretIndexAt(const Rect& box, Vec2 point) const {
    const Arrangement& arranged = _state->Arrange(box.Size);
    const auto fromOrigin = [&](std::size_t row) { return (point - box.Min - arranged.Origins[row]) / arranged.Size; };
    const std::size_t lastRow = arranged.Lines.size() - 1;
    std::size_t row = 0;
    // Moves down while the point lies below the row's descent. Points above the text end up in the
    // first row, those below it in the last.
    while (row < lastRow && fromOrigin(row).y < -arranged.Lines[row].Descent) {
        ++row;
    }
    // The place after a line's last character is the start of the next line.
    const TextLine& line = arranged.Lines[row];
    const int last = row == lastRow ? line.End : line.End - 1;
    const ShapedText& text = _state->Text();
    int index = line.Begin;
    // Passes a character when the point is right of its middle: with advances of 0.6, x = 1.0 is
    // past 0.9 but not 1.5, which gives the second boundary.
    while (index < last && text.Advance(line.Begin, index) + text.Advance(index, index + 1) / 2 < fromOrigin(row).x) {
        ++index;
    }
    return index;
}

void TextLayout::Draw(DrawList& list, const Rect& box, const TextPaint& paint) const {
    // The negated comparison also stops a NaN opacity.
    if (_state->Source.empty() || !(paint.Tint.A > 0)) {
        return;
    }
    const int visible = paint.VisibleCharacters.value_or(CharacterCount());
    const auto faded = [&](Color color) { return color.WithAlpha(color.A * paint.Tint.A); };
    // Layers go from back to front. The shadow takes the outline's width, so it matches the
    // silhouette of the outlined text.
    if (paint.ShadowOffset != Vec2{}) {
        _state->DrawLayer(list, box, {faded(paint.ShadowColor), false, paint.ShadowOffset, paint.OutlineWidth},
                          visible);
    }
    if (paint.OutlineWidth > 0) {
        _state->DrawLayer(list, box, {faded(paint.OutlineColor), false, {}, paint.OutlineWidth}, visible);
    }
    _state->DrawLayer(list, box, {paint.Tint, true, {}, 0}, visible);
}

} // namespace Bramblewick
