#pragma once

#include "engine/data/EnumTable.h"
#include "merge/model/analytics/AnalyticsParameters.h"

#include <functional>
#include <string>

namespace Bramblewick::MergePackage {

struct StartMergeParams {
    int Level = 0;
    int Energy = 0;
    int Coins = 0;
    int Gems = 0;
};

/// The balances at the end of a play run.
struct MergeResult {
    int Energy = 0;
    int Coins = 0;
    int Gems = 0;
};

enum class MergeSounds { ProduceItem = 0, Merge = 1, MoveItem = 2, Recharge = 3, CompleteOrder = 4 };
inline EnumTable DescribeEnum(MergeSounds) {
    return {"ProduceItem", "Merge", "MoveItem", "Recharge", "CompleteOrder"};
}

/// What the host does for a play run. A callback that is not set is not called.
struct ExternalCallsDelegates {
    std::function<void(MergeSounds)> PlaySound;
    std::function<void(const std::string& placementId)> ShowAds;
    AnalyticsCallback LogAnalyticsEvent;
};

} // namespace Bramblewick::MergePackage
