#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Bramblewick {

/// Red, green, blue and opacity from 0 to 1, not premultiplied. The default is opaque white.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the basic HTML colour names.
    static std::optional<Color> Parse(std::string_view text);

    /// "RRGGBB", in upper case.
    [[nodiscard]] std::string ToHexRgb() const;
    /// "RRGGBBAA", in upper case.
    [[nodiscard]] std::string ToHexRgba() const;

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(const Color& other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(const Color& other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

} // namespace Bramblewick
