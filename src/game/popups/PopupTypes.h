#pragma once

#include "engine/data/EnumTable.h"

namespace Bramblewick {

/// Each name is that of a template in "Popups/".
enum class PopupTypes { None, OutOfEnergy, Task, HowToPlay, AreaComplete, FakeAd };

inline EnumTable DescribeEnum(PopupTypes) {
    return {"None", "OutOfEnergy", "Task", "HowToPlay", "AreaComplete", "FakeAd"};
}

} // namespace Bramblewick
