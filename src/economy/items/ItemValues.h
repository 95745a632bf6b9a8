#pragma once

#include "engine/core/Numbers.h"

#include <limits>

namespace Bramblewick::Jov::Core::Economy {

/// A value that an item can carry.
struct ItemLevel {
    int level = 0;
};

/// A setting that a definition can have. Chests filter by it.
struct ItemRarity {
    int Rarity = 0;
};

struct ViewLevel {
    ViewLevel() = default;
    ViewLevel(int level, int baseLevel) : viewLevel(ClampingAdd(level, baseLevel)) {}

    int viewLevel = std::numeric_limits<int>::min();
};

} // namespace Bramblewick::Jov::Core::Economy
