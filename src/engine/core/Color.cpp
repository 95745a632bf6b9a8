/*
 * Turns colour text into channel values and back. `Parse` looks names up in a table of hex digits,
 * so named colours and "#" colours both end in `FromDigits`. The writers clamp and round each
 * channel to a byte, so values outside 0 to 1 do not survive the trip through text.
 */
#include "engine/core/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Bramblewick {
namespace {

// Names must be in lower case, because `Parse` lowers only the text it is given.
constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "00FFFF"},   {"black", "000000"},    {"blue", "0000FF"},      {"brown", "A52A2A"}, {"cyan", "00FFFF"},
    {"gray", "808080"},   {"green", "008000"},    {"grey", "808080"},      {"lime", "00FF00"},  {"maroon", "800000"},
    {"navy", "000080"},   {"fuchsia", "FF00FF"},  {"magenta", "FF00FF"},   {"olive", "808000"}, {"orange", "FFA500"},
    {"purple", "800080"}, {"red", "FF0000"},      {"silver", "C0C0C0"},    {"teal", "008080"},  {"white", "FFFFFF"},
    {"yellow", "FFFF00"}, {"darkblue", "00008B"}, {"lightblue", "ADD8E6"},
};

std::optional<Color> FromDigits(std::string_view digits) {
    // Three or four digits mean one per channel, six or eight mean two; other counts fail the
    // check below.
    const size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) {
        return std::nullopt;
    }
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t channel = 0; channel * width < digits.size(); ++channel) {
        const char* first = digits.data() + channel * width;
        unsigned value = 0;
        // Stopping before `width` characters means that one of them is not a hex digit.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        // Dividing by the largest value of that width makes "F" and "FF" both exactly 1.
        channels.at(channel) = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

long ToByte(float channel) {
    // 0.5 gives 127.5, which rounds to 128 and prints as "80".
    return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return FromDigits(text.substr(1));
    }
    for (const auto& [name, digits] : NamedColors) {
        if (std::ranges::equal(name, text, [](char lower, unsigned char any) { return lower == std::tolower(any); })) {
            return FromDigits(digits);
        }
    }
    return std::nullopt;
}

std::string Color::ToHexRgb() const {
    return fmt::format("{0:02X}{1:02X}{2:02X}", ToByte(R), ToByte(G), ToByte(B));
}

std::string Color::ToHexRgba() const {
    return fmt::format("{0}{1:02X}", ToHexRgb(), ToByte(A));
}

} // namespace Bramblewick
