/*
 * Defines shared colours as compile-time constants with channels from 0 to 1.
 */
#pragma once

#include "engine/core/Color.h"

/// The colours that the packages share.
namespace Bramblewick::Jov::Core::Utils::JovPalette {

// Takes channels from 0 to 255, so 255 becomes 1 and 51 becomes 0.2. The float parameters matter,
// since integer division would drop the fraction.
constexpr Color FromBytes(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255};
}

inline constexpr Color DarkBlue = FromBytes(38, 53, 140);
inline constexpr Color LightBlue = FromBytes(161, 218, 248);
// Already given as fractions, so it must not pass through FromBytes.
inline constexpr Color SuperLightBlue{0.8820755f, 0.9593363f, 1.0f};
inline constexpr Color Pink = FromBytes(244, 172, 205);
inline constexpr Color Purple = FromBytes(122, 59, 143);
inline constexpr Color White = FromBytes(255, 255, 255);
inline constexpr Color Orange = FromBytes(243, 147, 23);
inline constexpr Color FireOrange = FromBytes(234, 88, 27);
inline constexpr Color Yellow = FromBytes(255, 237, 0);
inline constexpr Color Green = FromBytes(114, 191, 145);

} // namespace Bramblewick::Jov::Core::Utils::JovPalette
