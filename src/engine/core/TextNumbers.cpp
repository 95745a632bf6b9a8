/*
 * Writes numbers as text and reads them back, the same way in every locale. Values that are not
 * finite take their names from one helper, and finite ones are formatted by fmt. All the numeric
 * parsers share one template, which accepts a text only as a whole.
 */
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Bramblewick::Text {
namespace {

std::string NameOfNonFinite(double value) {
    // NaN must be tested first, because it compares false with 0 and would come out as "Infinity".
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

// The type matters: 0.1f gives "0.1" as a float, but would show its rounding error if it were
// widened to double.
template <std::floating_point T>
std::string Shortest(T value) {
    return std::isfinite(value) ? Replace(fmt::format("{}", value), "e", "E") : NameOfNonFinite(value);
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    // `from_chars` takes no plus sign, so one is skipped. "+-5" keeps its plus and therefore fails
    // instead of reading as -5.
    const char* begin = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-") ? 1 : 0);
    const char* end = trimmed.data() + trimmed.size();
    T value{};
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

std::string Number(double value) {
    return Shortest(value);
}

std::string Number(float value) {
    return Shortest(value);
}

std::string General(double value, int significantDigits) {
    // Comparing with 0 also catches negative zero, which would otherwise print as "-0".
    return std::isfinite(value) ? fmt::format("{:.{}G}", value == 0 ? 0.0 : value, significantDigits)
                                : NameOfNonFinite(value);
}

std::string Fixed(double value, int decimals) {
    return std::isfinite(value) ? fmt::format("{:.{}f}", value, decimals) : NameOfNonFinite(value);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<std::uint64_t> ParseUInt64(std::string_view text) {
    return Parse<std::uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

} // namespace Bramblewick::Text
