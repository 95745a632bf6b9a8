#pragma once

#include "engine/data/EnumTable.h"

namespace Bramblewick {

/// The shape of a change over time. `Step` holds the old value up to the very end.
enum class Easing {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuint,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

inline EnumTable DescribeEnum(Easing) {
    return {"Linear",  "Step",     "InSine",     "OutSine",  "InOutSine", "InQuad",  "OutQuad",    "InOutQuad",
            "InCubic", "OutCubic", "InOutCubic", "OutQuint", "InBack",    "OutBack", "OutElastic", "OutBounce"};
}

/// The progress at time `t`, which is clamped to 0..1. It is exactly 0 and 1 at the ends and may overshoot between.
float Ease(Easing easing, float t);

} // namespace Bramblewick
