#pragma once

#include "merge/model/items/MergeChain.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Bramblewick::MergePackage {

/// How far the player has come in one chain.
struct PlayerMergeChain {
    MergePackage::MergeChain MergeChain;
    /// Levels of which the player has owned an item.
    std::vector<int> UnlockedLevels;
    /// Levels seen on a locked cell or in an order, but not owned yet.
    std::vector<int> EncounteredLevels;

    /// These keep a level in one list only.
    void AddToUnlockedLevels(int level);
    void AddToEncounteredLevels(int level);

    /// These restore a saved list and do not look at the other one.
    void AddToUnlockedLevels(std::span<const int> levels);
    void AddToEncounteredLevels(std::span<const int> levels);
};
using PlayerMergeChainPtr = std::shared_ptr<PlayerMergeChain>;

/// The saved form of a `PlayerMergeChain`.
struct ChainUnlockedLevel {
    std::string ChainName;
    std::vector<int> UnlockedLevels;
    std::vector<int> EncounteredLevels;

    static void Describe(Fields<ChainUnlockedLevel>& fields);
};

} // namespace Bramblewick::MergePackage
