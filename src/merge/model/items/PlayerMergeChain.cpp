#include "merge/model/items/PlayerMergeChain.h"

#include "merge/model/Lists.h"

namespace Bramblewick::MergePackage {

void PlayerMergeChain::AddToUnlockedLevels(int level) {
    if (AppendOnce(UnlockedLevels, level)) {
        std::erase(EncounteredLevels, level);
    }
}

void PlayerMergeChain::AddToEncounteredLevels(int level) {
    if (!Contains(UnlockedLevels, level)) {
        AppendOnce(EncounteredLevels, level);
    }
}

void PlayerMergeChain::AddToUnlockedLevels(std::span<const int> levels) {
    for (const int level : levels) {
        AppendOnce(UnlockedLevels, level);
    }
}

void PlayerMergeChain::AddToEncounteredLevels(std::span<const int> levels) {
    for (const int level : levels) {
        AppendOnce(EncounteredLevels, level);
    }
}

void ChainUnlockedLevel::Describe(Fields<ChainUnlockedLevel>& fields) {
    fields.Add("ChainName", &ChainUnlockedLevel::ChainName)
        .Add("UnlockedLevels", &ChainUnlockedLevel::UnlockedLevels)
        .Add("EncounteredLevels", &ChainUnlockedLevel::EncounteredLevels);
}

} // namespace Bramblewick::MergePackage
