#pragma once

#include "engine/data/EnumTable.h"

#include <array>

namespace Bramblewick {

/// The names are part of the stored keys.
enum class TutorialType { None, Welcome, Produce, Merge, Orders, Tasks, AppleTree, KeepMerging, OrderCompleted };

inline EnumTable DescribeEnum(TutorialType) {
    return {"None", "Welcome", "Produce", "Merge", "Orders", "Tasks", "AppleTree", "KeepMerging", "OrderCompleted"};
}

/// The steps in the order in which a player meets them.
inline constexpr std::array TutorialSteps{
    TutorialType::Welcome, TutorialType::Produce,        TutorialType::Merge, TutorialType::KeepMerging,
    TutorialType::Orders,  TutorialType::OrderCompleted, TutorialType::Tasks, TutorialType::AppleTree,
};

} // namespace Bramblewick
