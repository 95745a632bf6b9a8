#pragma once

#include "engine/core/Math.h"

namespace Bramblewick::Jov::Core::Utils::CanvasScalerUtils {

/// Screen pixels per canvas unit. A match of 0 follows the width and 1 the height.
inline float GetScaleFactor(float screenWidth, float screenHeight, float refResolutionH, float refResolutionV,
                            float matchWidthOrHeight) {
    return std::exp2(
        Lerp(std::log2(screenWidth / refResolutionH), std::log2(screenHeight / refResolutionV), matchWidthOrHeight));
}

} // namespace Bramblewick::Jov::Core::Utils::CanvasScalerUtils
