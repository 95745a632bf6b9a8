/*
 * Records which levels of a chain the player has unlocked or encountered, adding each level to a
 * list at most once.
 */
#include "merge/model/items/PlayerMergeChain.h"

#include "engine/core/Lists.h"

namespace Bramblewick::MergePackage {

void PlayerMergeChain::AddToUnlockedLevels(int level) {
    // With 2 and 3 encountered, unlocking 2 leaves only 3 there; unlocking 2 again changes
    // nothing.
    if (Lists::AppendOnce(UnlockedLevels, level)) {
        std::erase(EncounteredLevels, level);
    }
}

void PlayerMergeChain::AddToEncounteredLevels(int level) {
    // An unlocked level is not added, so it cannot fall back to encountered here.
    if (!Lists::Contains(UnlockedLevels, level)) {
        Lists::AppendOnce(EncounteredLevels, level);
    }
}

void PlayerMergeChain::AddToUnlockedLevels(std::span<const int> levels) {
    for (const int level : levels) {
        Lists::AppendOnce(UnlockedLevels, level);
    }
}

void PlayerMergeChain::AddToEncounteredLevels(std::span<const int> levels) {
    for (const int level : levels) {
        Lists::AppendOnce(EncounteredLevels, level);
    }
}

void ChainUnlockedLevel::Describe(Fields<ChainUnlockedLevel>& fields) {
    fields.Add("ChainName", &ChainUnlockedLevel::ChainName)
        .Add("UnlockedLevels", &ChainUnlockedLevel::UnlockedLevels)
        .Add("EncounteredLevels", &ChainUnlockedLevel::EncounteredLevels);
}

} // namespace Bramblewick::MergePackage
