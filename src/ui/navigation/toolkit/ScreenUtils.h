#pragma once

#include "engine/core/Math.h"

namespace Bramblewick::Jov::Core::Utils::ScreenUtils {

/// Whether some part of the screen lies outside the safe area.
bool HasSafeArea();

/// In pixels.
Rect GetSafeArea();
/// With `changeBottomCutout` only that share of the cutout stays. Despite the names, it is the upper edge that moves.
Rect GetSafeArea(bool changeBottomCutout, float bottomCutoutPercentage);
/// In fractions of the screen.
Rect GetRelativeSafeArea();

} // namespace Bramblewick::Jov::Core::Utils::ScreenUtils
