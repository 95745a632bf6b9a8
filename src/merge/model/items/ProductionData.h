#pragma once

#include "engine/data/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Bramblewick::MergePackage {

enum class ItemState { ReadyToProduce = 0, Recharging = 1, ReadyToDelete = 2 };

/// A producer's progress. It travels with the item through the inventory and the save text.
struct ProductionData {
    /// The keys still to hand out, in order.
    std::vector<std::string> itemsList;
    /// The end of the running recharge in UTC ticks; 0 when none runs.
    int64_t nextRechargeTimestamp = 0;
    /// Recharges started so far.
    int rechargeIteration = 0;
    ItemState itemState = ItemState::ReadyToProduce;

    static void Describe(Fields<ProductionData>& fields);
};

} // namespace Bramblewick::MergePackage
