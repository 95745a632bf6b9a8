#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Bramblewick::JovCenterTool::ColorExtension {

/// The opaque colour, lighter or darker by the share `lum` of itself.
inline Color Luminance(Color color, float lum) {
    const auto shift = [lum](float channel) { return Clamp01(channel + channel * lum); };
    return {shift(color.R), shift(color.G), shift(color.B), 1};
}

} // namespace Bramblewick::JovCenterTool::ColorExtension
