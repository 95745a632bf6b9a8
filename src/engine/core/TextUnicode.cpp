/*
 * Decodes and encodes UTF-8 and answers questions about single code points. Everything that reads
 * text goes through `Decode`, which steps over one byte when a sequence is malformed, so a walk
 * through a text always moves on and ends. Categories come from HarfBuzz and case mappings from
 * the C library, whose locale is opened at the first use. The classifying functions compare ranges
 * of `Category`, so they depend on the order of its values.
 */
#include "engine/core/Text.h"

#include <hb.h>

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <stdexcept>

namespace Bramblewick::Text {
namespace {

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and no characters of their own, so
// UTF-8 may not hold them.
bool IsScalarValue(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

/// Like `NextCodePoint`, but gives none for a malformed sequence, of which it skips one byte.
std::optional<char32_t> Decode(std::string_view text, std::size_t& offset) {
    // The offset must lie inside the text. It passes the lead byte at once, so each early return
    // below has skipped exactly that byte.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) {
        return lead;
    }
    const std::size_t trailing = lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : 1);
    // Bytes below 0xC0 only continue a sequence, and those above 0xF4 would lead past 0x10FFFF.
    // The offset is at most the size here, so the subtraction cannot wrap round.
    if (lead < 0xC0 || lead > 0xF4 || trailing > text.size() - offset) {
        return std::nullopt;
    }

    // The longer the sequence, the fewer bits the lead holds: 5, 4 or 3. For "é", the bytes C3 A9,
    // the lead gives 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t codePoint = lead & (0x3F >> trailing);
    for (const char byte : text.substr(offset, trailing)) {
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    constexpr char32_t SmallestOfLength[] = {0, 0x80, 0x800, 0x10000};
    // A code point written with more bytes than it needs is malformed, such as C0 80 for 0.
    // Otherwise one character could have several spellings.
    if (codePoint < SmallestOfLength[trailing] || !IsScalarValue(codePoint)) {
        return std::nullopt;
    }
    // The trailing bytes are passed only once the whole sequence has proved valid.
    offset += trailing;
    return codePoint;
}

// Returns a byte offset, and stops at the end of the text however large the count is.
std::size_t SkipCodePoints(std::string_view text, std::size_t offset, std::size_t count) {
    for (; count > 0 && offset < text.size(); --count) {
        NextCodePoint(text, offset);
    }
    return offset;
}

/// The C library's own Unicode case tables, which favour no language.
locale_t CaseTables() {
    // Opened once and kept for the life of the process. A failed attempt is kept too, so every
    // later call throws as well.
    static const locale_t tables = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (!tables) {
        throw std::runtime_error("The locale C.UTF-8 is not installed");
    }
    return tables;
}

// The result can have another length in bytes than the text, as a malformed byte becomes the three
// bytes of U+FFFD. The reserved size is only a first guess.
std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    mapped.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        AppendCodePoint(mapped, map(NextCodePoint(text, offset)));
    }
    return mapped;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (!Decode(text, offset)) {
            return false;
        }
    }
    return true;
}

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    return Decode(text, offset).value_or(ReplacementCharacter);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) {
        codePoints += NextCodePoint(text, offset);
    }
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        AppendCodePoint(text, codePoint);
    }
    return text;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (!IsScalarValue(codePoint)) {
        codePoint = ReplacementCharacter;
    }
    // Each limit that is reached adds one trailing byte. U+20AC reaches two of them, so it is
    // written as a lead byte and two more: E2 82 AC.
    const int trailing = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    constexpr char32_t LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(LeadMarks[trailing] | codePoint >> (6 * trailing));
    // The highest six bits come first, each group marked 10 in its top two bits.
    for (int i = trailing - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
    }
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) {
        NextCodePoint(text, offset);
    }
    return length;
}

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
    const std::size_t begin = SkipCodePoints(text, 0, start);
    // Both offsets are in bytes, and their difference is the byte length. A start past the end
    // gives the empty text, and malformed bytes inside the range are copied unchanged.
    return std::string(text.substr(begin, SkipCodePoints(text, begin, count) - begin));
}

Category CategoryOf(char32_t codePoint) {
    using enum Category;
    // In the order of hb_unicode_general_category_t.
    static constexpr Category Categories[] = {Control,
                                              Format,
                                              Unassigned,
                                              PrivateUse,
                                              Surrogate,
                                              LowercaseLetter,
                                              ModifierLetter,
                                              OtherLetter,
                                              TitlecaseLetter,
                                              UppercaseLetter,
                                              SpacingMark,
                                              EnclosingMark,
                                              NonSpacingMark,
                                              DecimalNumber,
                                              LetterNumber,
                                              OtherNumber,
                                              ConnectorPunctuation,
                                              DashPunctuation,
                                              ClosePunctuation,
                                              FinalPunctuation,
                                              InitialPunctuation,
                                              OtherPunctuation,
                                              OpenPunctuation,
                                              CurrencySymbol,
                                              ModifierSymbol,
                                              MathSymbol,
                                              OtherSymbol,
                                              LineSeparator,
                                              ParagraphSeparator,
                                              SpaceSeparator};
    // This catches a missing or extra entry, but not two that are swapped.
    static_assert(std::size(Categories) == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR + 1);
    return Categories[hb_unicode_general_category(hb_unicode_funcs_get_default(), codePoint)];
}

bool IsLetter(char32_t codePoint) {
    // Holds because the five letter categories come first in `Category`.
    return CategoryOf(codePoint) <= Category::OtherLetter;
}

bool IsDigit(char32_t codePoint) {
    // Digits of other scripts count as well, though `ParseInt` reads only "0" to "9". A
    // superscript two is an `OtherNumber` and does not count.
    return CategoryOf(codePoint) == Category::DecimalNumber;
}

bool IsWhiteSpace(char32_t codePoint) {
    if (codePoint < 0x80) {
        // Tab to carriage return must be named here, because Unicode files them under `Control`,
        // not among the separators.
        return codePoint == ' ' || (codePoint >= '\t' && codePoint <= '\r');
    }
    constexpr char32_t NextLine = 0x85;
    const Category category = CategoryOf(codePoint);
    // U+0085 is a control character too, hence its own test. The range covers the three separator
    // categories, which stand side by side in `Category`, so a no-break space counts.
    return codePoint == NextLine || (category >= Category::SpaceSeparator && category <= Category::ParagraphSeparator);
}

char32_t ToUpper(char32_t codePoint) {
    return towupper_l(codePoint, CaseTables());
}

char32_t ToLower(char32_t codePoint) {
    return towlower_l(codePoint, CaseTables());
}

std::string ToUpper(std::string_view text) {
    // The parameter type of `map` selects the overload for a single code point.
    return MapCodePoints(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, ToLower);
}

} // namespace Bramblewick::Text
