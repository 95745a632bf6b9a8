#pragma once

#include "merge/model/items/MergeChain.h"
#include "merge/model/items/PlayerMergeChain.h"

namespace Bramblewick::MergePackage {

/// The item with this key in the first chain that holds one, or null.
const ItemConfig* FindItemConfig(const std::vector<PlayerMergeChainPtr>& chains, const std::string& itemKey);

bool IsLastLevel(int level, const PlayerMergeChain& chain);

/// The keys that the producer's next level makes and its own does not.
std::vector<std::string> NewProductsAtNextLevel(const ItemConfig& producer, const PlayerMergeChain& chain);

} // namespace Bramblewick::MergePackage
