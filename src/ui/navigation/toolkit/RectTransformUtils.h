#pragma once

#include <algorithm>

namespace Bramblewick::Jov::Core::Utils::RectTransformUtils {

/// `maxSize` when that leaves the margin, a share of the space, free at both ends; else what does, down to `minSize`.
constexpr float ClampRectSideSizeWithMargin(float availableSpace, float maxSize, float minSize, float margin) {
    const float needed = maxSize + availableSpace * margin * 2;
    return availableSpace >= needed ? maxSize : std::max(minSize, maxSize - (needed - availableSpace));
}

} // namespace Bramblewick::Jov::Core::Utils::RectTransformUtils
