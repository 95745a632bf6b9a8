/*
 * Small colour helpers: one gives a copy with another alpha, the other parses text and uses the
 * fallback when that fails.
 */
#pragma once

#include "engine/core/Color.h"

namespace Bramblewick::Jov::Core::Utils::ColorExtensions {

constexpr Color SetAlpha(Color source, float alpha) {
    return source.WithAlpha(alpha);
}

/// Reads an HTML colour text.
inline Color TryParseAsColor(std::string_view source, Color fallbackColor) {
    return Color::Parse(source).value_or(fallbackColor);
}

} // namespace Bramblewick::Jov::Core::Utils::ColorExtensions
