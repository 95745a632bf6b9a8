/*
 * Answers the info windows' questions about merge chains: which config has a key, whether a level
 * is the top one, and what a producer gains one level up.
 */
#include "merge/view/info/ChainLookup.h"

#include "engine/core/Lists.h"

namespace Bramblewick::MergePackage {

const ItemConfig* FindItemConfig(const std::vector<PlayerMergeChainPtr>& chains, const std::string& itemKey) {
    for (const PlayerMergeChainPtr& chain : chains) {
        if (const ItemConfig* item = chain->MergeChain.FindByKey(itemKey)) {
            return item;
        }
    }
    return nullptr;
}

bool IsLastLevel(int level, const PlayerMergeChain& chain) {
    // Levels count from 0, so with three of them level 2 is the last. The signed size makes this
    // -1 for an empty chain, where level 0 then counts as last.
    return level >= std::ssize(chain.MergeChain.ItemsChain) - 1;
}

std::vector<std::string> NewProductsAtNextLevel(const ItemConfig& producer, const PlayerMergeChain& chain) {
    if (IsLastLevel(producer.Level, chain)) {
        return {};
    }
    const auto& madeNow = producer.Production.ItemsProbabilities;
    std::vector<std::string> keys;
    // The early return keeps Level + 1 from running past the end. If A and B are made now and B
    // and C next, only C is returned.
    for (const auto& product : chain.MergeChain.ItemsChain.at(producer.Level + 1).Production.ItemsProbabilities) {
        if (!Lists::Contains(madeNow, product.Key, &ItemsProbability::Key)) {
            keys.push_back(product.Key);
        }
    }
    return keys;
}

} // namespace Bramblewick::MergePackage
