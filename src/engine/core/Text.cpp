/*
 * Searches, trims, splits, formats and URL-encodes UTF-8 text. Trimming walks the text by code
 * point and the case-blind comparisons go through `ToUpper`, while searching and splitting compare
 * bytes, which suffices because no UTF-8 character occurs inside another. Replacing is a split
 * that is joined again, and form encoding is URL encoding with one replacement on top.
 */
#include "engine/core/Text.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace Bramblewick::Text {
namespace {

bool IsUnreservedInUrl(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

/// The byte of the "%XX" that the text starts with.
std::optional<char> LeadingEscape(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') {
        return std::nullopt;
    }
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // `from_chars` stops at the first character that is no hex digit, so "%4G" gives none. Two
    // digits reach 255 at most, which fits the byte.
    return std::from_chars(text.data() + 1, end, byte, 16).ptr == end ? std::optional(static_cast<char>(byte))
                                                                      : std::nullopt;
}

} // namespace

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToUpper(a) == ToUpper(b);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    std::size_t begin = 0;
    for (std::size_t offset = 0; offset < text.size() && IsWhiteSpace(NextCodePoint(text, offset));) {
        // The condition has just moved `offset` past a white-space character, so the result can
        // begin here at the earliest.
        begin = offset;
    }
    return std::string(text.substr(begin));
}

std::string TrimEnd(std::string_view text) {
    std::size_t end = 0;
    // The scan runs forwards and remembers where the last visible character ended: "a b " gives 3,
    // and blank text gives 0.
    for (std::size_t offset = 0; offset < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, offset))) {
            end = offset;
        }
    }
    return std::string(text.substr(0, end));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 for ever, so it counts as not found and the whole
        // text is one part.
        const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
        if (const std::string_view part = text.substr(0, at); !part.empty() || empty == EmptyParts::Keep) {
            parts.emplace_back(part);
        }
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // `Split` keeps empty parts here, so neighbouring matches survive: "a--b" with "+" for "-"
    // gives "a++b". An empty `from` changes nothing.
    return Join(Split(text, from), to);
}

std::string FormatList(std::string_view pattern, std::span<const std::string> arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments) {
        store.push_back(std::string_view(argument));
    }
    // Each argument is a string to fmt, so a numeric format such as "{0:.2f}" fails just as a
    // missing argument does.
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error& error) {
        throw std::invalid_argument(fmt::format("Cannot fill in \"{}\": {}", pattern, error.what()));
    }
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        encoded += IsUnreservedInUrl(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const std::optional<char> escaped = LeadingEscape(text);
        decoded += escaped.value_or(text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

std::string FormEncode(std::string_view text) {
    // A literal "%" is "%25" by now and a literal "+" is "%2B", so a "%20" can only stand for a
    // space.
    return Replace(UrlEncode(text), "%20", "+");
}

} // namespace Bramblewick::Text
