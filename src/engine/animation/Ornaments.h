#pragma once

/// Decoration that loops for its own sake: a breathing marker, a twinkle. Nobody watches it once the game has been left
/// untouched for a while, so then it comes to rest, and a still screen costs next to nothing.
namespace Bramblewick::Ornaments {

/// Unscaled seconds without a touch after which ornaments rest.
constexpr double RestAfterSeconds = 6;

/// True from `RestAfterSeconds` without a touch until the next touch.
bool Rest();

} // namespace Bramblewick::Ornaments
