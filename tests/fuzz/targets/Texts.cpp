/*
 * Lays out and draws text from outside, either as rich text or as HTML converted to it first. The
 * parser and the layout must agree on the number of characters, and the measured sizes must be
 * finite.
 */
#include "engine/render/DrawList.h"
#include "engine/render/text/RichText.h"
#include "engine/render/text/TextLayout.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/Standalone.h"
#include "helpcenter/localisation/StringExtension.h"

namespace Bramblewick::Fuzz {
namespace {

void LayOutAndDraw(std::string_view text, const TextStyle& style) {
    const Rect box{{0, 0}, {300, 200}};
    const StyledText styled = ParseRichText(text, style);
    // The two lists run in parallel, with one style for each character.
    EXPECT_EQ(styled.Characters.size(), styled.Styles.size());

    TextLayout layout;
    layout.Set(text, style);
    EXPECT_EQ(layout.CharacterCount(), std::ssize(styled.Characters));
    EXPECT_TRUE(std::isfinite(layout.PreferredWidth()) && std::isfinite(layout.PreferredHeight(300)));
    const int caret = layout.CaretIndexAt(box, {150, 100});
    // The caret may also stand behind the last character, so a text of 5 characters has the
    // positions 0 to 5.
    EXPECT_TRUE(caret >= 0 && caret <= layout.CharacterCount());
    layout.Caret(box, caret);

    DrawList list;
    list.Begin({540, 960}, {});
    layout.Draw(list, box, {.OutlineWidth = 2});
}

} // namespace

void RichText(std::string_view input) {
    const Standalone<EngineTest> engine;
    LayOutAndDraw(input, {});
    // The second pass goes through centring, shortening with an ellipsis and automatic sizing,
    // which the default style leaves out.
    LayOutAndDraw(input,
                  {.Horizontal = HorizontalAlignment::Center, .Overflow = TextOverflow::Ellipsis, .AutoSize = true});
}

void ArticleHtml(std::string_view input) {
    const Standalone<EngineTest> engine;
    LayOutAndDraw(JovCenterTool::StringExtension::ConvertHtmlTags(std::string(input)), {});
}

} // namespace Bramblewick::Fuzz
