/*
 * Checks UTF-8 handling, Unicode character data, string helpers and number texts. Each case is a
 * direct call compared with a fixed result. Positions and lengths are in code points, and failed
 * parsing gives an empty result while a bad format call throws.
 */
#include "engine/core/Text.h"

#include <gmock/gmock.h>

namespace Bramblewick {
namespace {

using testing::ElementsAre;

TEST(Utf8Test, CountsAndCutsInCodePoints) {
    // The four characters take 1, 2, 3 and 4 bytes, so counting bytes would give 10 instead of 4.
    const std::string text = "aж•🌷";
    EXPECT_EQ(Text::ToCodePoints(text), U"aж•🌷");
    EXPECT_EQ(Text::FromCodePoints(U"aж•🌷"), text);
    EXPECT_EQ(Text::Length(text), 4U);
    EXPECT_EQ(Text::Substring(text, 1, 2), "ж•");
    // A start beyond the end gives an empty text and no error.
    EXPECT_EQ(Text::Substring(text, 9), "");
    EXPECT_TRUE(Text::IsValidUtf8(text + "\uFFFD"));
}

TEST(Utf8Test, MalformedBytesAreFoundAndReadAsReplacements) {
    for (const char* bad :
         {"\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x80", "\xFF"}) {
        EXPECT_FALSE(Text::IsValidUtf8(bad)) << testing::PrintToString(bad);
    }
    // The cut-off sequence becomes one replacement character, and the x after it is not swallowed.
    EXPECT_EQ(Text::ToCodePoints("\xE2x"), U"\uFFFDx");
}

TEST(Utf8Test, KnowsUnicodeCasesCategoriesAndSpaces) {
    // Case mapping goes one character to one and ignores the language: ß stays as it is, and both
    // i and ı become I.
    EXPECT_EQ(Text::ToUpper("çğı жук λ ß i"), "ÇĞI ЖУК Λ ß I");
    EXPECT_EQ(Text::ToLower("ÇЖΛI"), "çжλi");
    EXPECT_TRUE(Text::ContainsIgnoreCase("Большой ЖУК", "жук"));
    EXPECT_EQ(Text::CategoryOf(U'€'), Text::Category::CurrencySymbol);
    EXPECT_EQ(Text::CategoryOf(U'☀'), Text::Category::OtherSymbol);
    EXPECT_EQ(Text::CategoryOf(U'('), Text::Category::OpenPunctuation);
    EXPECT_TRUE(Text::IsLetter(U'語'));
    EXPECT_FALSE(Text::IsLetter(U'7'));
    EXPECT_EQ(Text::Trim("\u00A0\t a b\u3000\r\n"), "a b");
}

TEST(TextHelpersTest, SplitsReplacesAndFormats) {
    // Neighbouring separators and one at the end leave empty parts, unless they are removed as in
    // the next case.
    EXPECT_THAT(Text::Split("a____b__", "__"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Text::Split("/a//b", '/', Text::EmptyParts::Remove), ElementsAre("a", "b"));
    // Inserted text is not searched again, or this would not end. An empty search text changes
    // nothing.
    EXPECT_EQ(Text::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Text::Replace("abc", "", "x"), "abc");
    // Doubled braces become single ones, and an inserted "{1}" is not filled in again. The empty
    // optional at {3} writes nothing.
    EXPECT_EQ(Text::Format("{1} {{{0}}} {2}{3} {4}", "{1}", true, 0.1F, std::optional<int>(), 7), "True {{1}} 0.1 7");
    EXPECT_THROW(Text::Format("{1}", 1), std::invalid_argument);
}

TEST(TextHelpersTest, WritesAndReadsNumbers) {
    EXPECT_EQ(Text::Number(12.0), "12");
    EXPECT_EQ(Text::Number(0.1F), "0.1");
    EXPECT_EQ(Text::Number(-HUGE_VAL), "-Infinity");
    // A float keeps seven significant digits, so eight digits before the point switch to an
    // exponent and seven do not.
    EXPECT_EQ(Text::From(12345678.0F), "1.234568E+07");
    EXPECT_EQ(Text::From(1.0F / 3), "0.3333333");
    EXPECT_EQ(Text::From(1234567.0F), "1234567");
    EXPECT_EQ(Text::Fixed(59.96, 1), "60.0");
    EXPECT_EQ(Text::ParseInt(" +42 "), 42);
    EXPECT_EQ(Text::ParseUInt64("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(Text::ParseDouble("-1.5E+3"), -1500.0);
    // 2147483648 is one more than an int can hold, and is refused rather than clamped.
    for (const char* bad : {"", "+", "+-1", "1.5", "1 2", "2147483648", "0x10"}) {
        EXPECT_FALSE(Text::ParseInt(bad)) << bad;
    }
}

TEST(TextHelpersTest, EncodesForUrlsAndForms) {
    EXPECT_EQ(Text::UrlEncode("a b&ж+~"), "a%20b%26%D0%B6%2B~");
    // A space becomes a plus, so a real plus has to be escaped, and so does the percent sign.
    EXPECT_EQ(Text::FormEncode("a b+%20"), "a+b%2B%2520");
    // Incomplete or invalid escapes stay as they are, and a plus is not read as a space.
    EXPECT_EQ(Text::UrlDecode("+%zz%-1%4"), "+%zz%-1%4");
}

} // namespace
} // namespace Bramblewick
