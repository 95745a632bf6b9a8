#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. None depends on the locale, and a malformed byte reads as U+FFFD.
namespace Bramblewick::Text {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// The Unicode general categories.
enum class Category {
    UppercaseLetter,
    LowercaseLetter,
    TitlecaseLetter,
    ModifierLetter,
    OtherLetter,
    NonSpacingMark,
    SpacingMark,
    EnclosingMark,
    DecimalNumber,
    LetterNumber,
    OtherNumber,
    SpaceSeparator,
    LineSeparator,
    ParagraphSeparator,
    Control,
    Format,
    Surrogate,
    PrivateUse,
    ConnectorPunctuation,
    DashPunctuation,
    OpenPunctuation,
    ClosePunctuation,
    InitialPunctuation,
    FinalPunctuation,
    OtherPunctuation,
    MathSymbol,
    CurrencySymbol,
    ModifierSymbol,
    OtherSymbol,
    Unassigned,
};

bool IsValidUtf8(std::string_view text);
/// Reads the code point at the byte `offset`, which must lie inside the text, and moves the offset past it.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
void AppendCodePoint(std::string& text, char32_t codePoint);
/// The number of code points.
std::size_t Length(std::string_view text);
/// Counted in code points, and cut short at the end of the text.
std::string Substring(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

Category CategoryOf(char32_t codePoint);
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

/// Casing maps one code point to one, so "ß" stays as it is.
char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// These remove Unicode white space.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

enum class EmptyParts { Keep, Remove };

/// With empty parts kept, the empty text gives one part.
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
/// Replaces every occurrence, left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The shortest text that reads back as the same number: "12", "0.1", "1E+21", "NaN", "-Infinity".
std::string Number(double value);
std::string Number(float value);
template <std::integral T>
std::string Number(T value) {
    return std::to_string(value);
}
/// At most that many significant digits, without trailing zeros; very large and small values as "1.234568E+07".
std::string General(double value, int significantDigits);
/// Exactly that many decimals.
std::string Fixed(double value, int decimals);

/// These take a sign and surrounding white space. Anything else, or a value out of range, gives none.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// A value as people read it: flags as "True" and "False", floats with up to 7 significant digits and doubles with 15,
/// an absent value as nothing, a class through its `ToString()`.
template <class T>
std::string From(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::integral<T>) {
        return Number(value);
    } else if constexpr (std::floating_point<T>) {
        return General(value, std::same_as<T, float> ? 7 : 15);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.has_value(); }) {
        return value ? From(*value) : std::string();
    } else {
        return value.ToString();
    }
}

template <class Range = std::initializer_list<std::string_view>>
std::string Join(const Range& values, std::string_view separator) {
    std::string joined;
    std::string_view gap;
    for (const auto& value : values) {
        joined.append(gap).append(From(value));
        gap = separator;
    }
    return joined;
}

/// Fills "{0}", "{1}"... in a pattern that is only known at run time; "{{" and "}}" are braces.
/// Throws `std::invalid_argument` for a malformed pattern or a missing argument.
std::string FormatList(std::string_view pattern, std::span<const std::string> arguments);

/// `FormatList` with each argument written by `From`.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::vector<std::string>{From(arguments)...});
}

/// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
/// Leaves a malformed escape as it stands.
std::string UrlDecode(std::string_view text);
/// The same, with "+" for a space.
std::string FormEncode(std::string_view text);

} // namespace Bramblewick::Text
