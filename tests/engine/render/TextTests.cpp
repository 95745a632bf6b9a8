/*
 * Parses markup into characters and styles, lays text out, and checks the numbers and geometry
 * that come back. A layout is given its text and style once; the box is passed with each later
 * question about lines, carets or drawing, so one layout can be measured against several boxes.
 * Glyph positions are read by drawing into a DrawList and collecting its vertices. Screen y grows
 * upward here, so a box's Min is its lower left corner.
 */
#include "engine/core/Text.h"
#include "engine/render/DrawList.h"
#include "engine/render/text/FontFamily.h"
#include "engine/render/text/RichText.h"
#include "engine/render/text/TextLayout.h"

namespace Bramblewick {
namespace {

using namespace testing;

// Rect holds a corner and a size, so this box runs from 100 to 2100 on both axes and lies within
// the 4000 by 4000 list that Corners draws into.
constexpr Rect RoomyBox{{100, 100}, {2000, 2000}};

TextLayout LaidOut(std::string_view text, const TextStyle& style = {}) {
    TextLayout layout;
    layout.Set(text, style);
    return layout;
}

// Vertices come back in drawing order, four to a visible glyph, so a prefix of the result stands
// for the first glyphs of the text.
std::vector<Vec2> Corners(const TextLayout& layout, const Rect& box, const TextPaint& paint = {}) {
    DrawList list;
    list.Begin({4000, 4000}, Color::White());
    layout.Draw(list, box, paint);
    std::vector<Vec2> corners;
    for (const DrawVertex& vertex : list.Vertices()) {
        corners.emplace_back(vertex.Position);
    }
    return corners;
}

bool StaysInside(const TextLayout& layout, const Rect& box) {
    // Glyph quads may overhang the box a little: moving Min by 4 and adding 8 to the size leaves 4
    // units of room on all sides.
    const Rect withGlyphMargin{box.Min - 4.0f, box.Size + 8.0f};
    const std::vector<Vec2> corners = Corners(layout, box);
    // Without the check for emptiness, a layout that draws nothing would pass, because all_of
    // holds for an empty range.
    return !corners.empty() &&
           std::ranges::all_of(corners, [&](Vec2 corner) { return withGlyphMargin.Contains(corner); });
}

TEST(RichTextTest, MarkupNeverShowsAndTextIsNeverLost) {
    // Known tags vanish even when unclosed, unopened or given a bad value, while angle brackets
    // that form no known tag stay as text. Both "\r\n" and a lone "\r" become one "\n", and a byte
    // that is not valid UTF-8 becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</B><color=#FF0000>b</color>", "ab"},
        {"</b></color>a<i><size=>b<size=-3><color=nonsense>c", "abc"},
        {"<h2>a</h2><a href=\"http://x/y\">b</a><ul/>", "ab"},
        {"1 < 2 > 0 <3 <> </> <b", "1 < 2 > 0 <3 <> </> <b"},
        {"a<b and c>d <me@example.org>", "a<b and c>d <me@example.org>"},
        {"a\r\nb\rc", "a\nb\nc"},
        {"a\xff", "a\uFFFD"},
    };
    for (const auto& [source, shown] : cases) {
        EXPECT_EQ(Text::FromCodePoints(ParseRichText(source, {}).Characters), shown);
    }
    EXPECT_EQ(ParseRichText("<b>a", {.RichText = false}).Characters, U"<b>a");
}

TEST(RichTextTest, TagsNestAndCloseIndependently) {
    // Sizes are kept as factors of the base size 10: 50% gives 0.5 and 20 gives 2. Closing the
    // bold tag leaves the colour and size opened after it in force, and closing the inner colour
    // brings red back for "c" and "d".
    const auto styles =
        ParseRichText("<color=#F00><b>a<color=#00F><size=50%>b</b></color>c</size><size=20>d", {.Size = 10}).Styles;
    const Color red{1, 0, 0, 1};
    EXPECT_THAT(styles, ElementsAre(FieldsAre(true, false, 1, red), FieldsAre(true, false, 0.5f, Color{0, 0, 1, 1}),
                                    FieldsAre(false, false, 0.5f, red), FieldsAre(false, false, 2, red)));
}

TEST(TextLayoutTest, WrapsAtWordsAndFitsItsOwnPreferredSize) {
    const TextLayout layout = LaidOut("merge two daisies");
    const float width = layout.PreferredWidth();
    // The preferred width must hold the line exactly, and the zero height shows that height does
    // not limit the line count here.
    EXPECT_EQ(layout.LineCount({{}, {width, 0}}), 1);

    const Rect narrower{{100, 100}, {width - 1, layout.PreferredHeight(width - 1)}};
    EXPECT_FLOAT_EQ(narrower.Height(), 2 * layout.PreferredHeight(width));
    // Index 10 is the "d" of "daisies". It starts the lower of two lines that fill the box, so its
    // caret shares the box's lower left corner.
    EXPECT_EQ(layout.Caret(narrower, 10).Min, narrower.Min) << "the whole last word moves down";
    EXPECT_TRUE(StaysInside(layout, narrower));

    EXPECT_EQ(LaidOut("merge two daisies", {.Wrap = false}).LineCount(narrower), 1);
    // The empty line between the breaks counts, and so does the one after the final break: "a",
    // "", "b", "".
    EXPECT_EQ(LaidOut("a\r\n\r\nb\n").LineCount(RoomyBox), 4);
    EXPECT_EQ(LaidOut("").PreferredHeight(100), 0);
}

TEST(TextLayoutTest, AlignmentPlacesTheLine) {
    const TextLayout layout =
        LaidOut("tea  ", {.Horizontal = HorizontalAlignment::Right, .Vertical = VerticalAlignment::Middle});
    // Index 3 lies just after "tea". Its caret touches the right edge, so trailing spaces take no
    // part in alignment.
    EXPECT_NEAR(layout.Caret(RoomyBox, 3).Min.x, RoomyBox.Max().x, 0.01);
    EXPECT_NEAR(layout.Caret(RoomyBox, 3).Center().y, RoomyBox.Center().y, 0.01);
}

TEST(TextLayoutTest, AutoSizeShrinksRatherThanSplitsAWord) {
    const TextLayout layout = LaidOut("Bramblewick", {.Size = 80, .AutoSize = true, .MinSize = 10});
    const Rect half{{100, 100}, {layout.PreferredWidth() / 2, 500}};
    // Half the width needed at size 80 calls for about size 40. The roomy box shows that fitting
    // never goes above the style's size, and the empty box that it stops at MinSize.
    EXPECT_NEAR(layout.FittedSize(half), 40, 1);
    EXPECT_EQ(layout.LineCount(half), 1);
    EXPECT_EQ(layout.FittedSize(RoomyBox), 80);
    EXPECT_EQ(layout.FittedSize({}), 10);
}

TEST(TextLayoutTest, AnEllipsisKeepsTheTextInItsBox) {
    for (const bool wrap : {true, false}) {
        const TextLayout layout = LaidOut("The miller needs three crates of apples before the festival begins",
                                          {.Wrap = wrap, .Overflow = TextOverflow::Ellipsis});
        const Rect box{{100, 100}, {300, 100}};
        EXPECT_EQ(layout.LineCount(box), wrap ? 2 : 1);
        EXPECT_TRUE(StaysInside(layout, box));
    }
}

TEST(TextLayoutTest, TheVisibleLimitCountsCharactersAndMovesNone) {
    const TextLayout layout = LaidOut("<b>Да</b>, <i>ναι</i>", {.Horizontal = HorizontalAlignment::Center});
    EXPECT_EQ(layout.CharacterCount(), 7);
    const std::vector<Vec2> all = Corners(layout, RoomyBox);
    // The first five characters are "Да, ν". The space draws nothing, which leaves four glyphs of
    // four corners. Equal positions prove that centring still uses the whole text.
    EXPECT_THAT(Corners(layout, RoomyBox, {.VisibleCharacters = 5}), ElementsAreArray(all.data(), 4 * 4));
    EXPECT_THAT(Corners(layout, RoomyBox, {.VisibleCharacters = 0}), IsEmpty());
}

TEST(TextLayoutTest, EveryCaretPlaceIsFoundAgain) {
    const TextLayout layout = LaidOut("fine weather\n\nfor ducks\n");
    const Rect box{{100, 100}, {200, 400}};
    // The end index is included because a caret may stand after the last character; here that is
    // on the empty last line.
    for (int index = 0; index <= layout.CharacterCount(); ++index) {
        EXPECT_EQ(layout.CaretIndexAt(box, layout.Caret(box, index).Center()), index);
    }
    EXPECT_EQ(layout.CaretIndexAt(box, {-999, 9999}), 0);
    EXPECT_EQ(layout.Caret(box, 999), layout.Caret(box, layout.CharacterCount()));
}

TEST(TextLayoutTest, AMissingGlyphComesFromAnotherFont) {
    FontFamily& family = FontFamily::Get("", false);
    // FontFor returns a reference, so comparing addresses tells whether the primary font or
    // another one supplies the glyph.
    EXPECT_EQ(&family.FontFor(U'ж'), &family.Primary());
    EXPECT_NE(&family.FontFor(U'☂'), &family.Primary());
    EXPECT_GT(LaidOut("\U0010FFFD").PreferredWidth(), 0) << "no font has this one";
}

TEST(TextLayoutTest, AnEndlessWordAndAnEmptyBoxDoNoHarm) {
    const TextLayout endless = LaidOut(std::string(3000, 'w'), {.Size = 12});
    EXPECT_TRUE(StaysInside(endless, {{100, 100}, {900, endless.PreferredHeight(900)}}));
    // A line takes at least one character even at zero width, so breaking always moves forward and
    // ends after 3000 lines.
    EXPECT_EQ(endless.LineCount({}), 3000);
    EXPECT_EQ(LaidOut("ab", {.Size = 0, .Overflow = TextOverflow::Ellipsis, .AutoSize = true}).LineCount({}), 1);
}

} // namespace
} // namespace Bramblewick
