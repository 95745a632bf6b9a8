/*
 * Builds one player record per configured chain, fills in the saved levels and creates items from
 * those records. Look-ups go by chain key through `GetChain` or by item key through
 * `GetMergeChainForItem`, and both walk `chains` from the front. Creating an item can also write
 * progress into its chain, and `GetUnlockedItems` turns the records back into the form that the
 * constructor takes.
 */
#include "merge/model/items/ItemsController.h"

#include "engine/core/Lists.h"

namespace Bramblewick::MergePackage {

ItemsController::ItemsController(const std::vector<MergeChain>& configuredChains,
                                 const std::vector<ChainUnlockedLevel>& unlockedItems) {
    for (const MergeChain& configured : configuredChains) {
        const auto& chain = chains.emplace_back(std::make_shared<PlayerMergeChain>(configured));
        // The configuration leads: a saved record whose chain is not configured is dropped, and a
        // chain without a record starts with empty lists.
        const auto saved = std::ranges::find(unlockedItems, configured.Key, &ChainUnlockedLevel::ChainName);
        if (saved != unlockedItems.end()) {
            chain->AddToUnlockedLevels(saved->UnlockedLevels);
            chain->AddToEncounteredLevels(saved->EncounteredLevels);
        }
    }
}

ItemPtr ItemsController::CreateItem(const std::string& itemKey, std::shared_ptr<ProductionData> data, bool isLocked) {
    const auto chain = GetMergeChainForItem(itemKey);
    if (!chain) {
        return nullptr;
    }
    // Not null, as the chain was found by this very key.
    const ItemConfig* config = chain->MergeChain.FindByKey(itemKey);
    if (!isLocked) {
        chain->AddToUnlockedLevels(config->Level);
    }
    // The pointer shares ownership of the whole chain while it points at one config inside, so the
    // config lives as long as an item uses it.
    return std::make_shared<Item>(std::move(data), ItemConfigPtr(chain, config));
}

ItemPtr ItemsController::CreateItem(const std::string& chainName, int level) {
    const auto chain = GetChain(chainName);
    const ItemConfig* config = chain ? chain->MergeChain.FindByLevel(level) : nullptr;
    if (!config) {
        return nullptr;
    }
    // Unlike the overload by key, this one has no locked case: the level counts as unlocked at
    // once, and the item gets no production data.
    chain->AddToUnlockedLevels(level);
    return std::make_shared<Item>(nullptr, ItemConfigPtr(chain, config));
}

ItemConfigPtr ItemsController::GetItem(const std::string& itemKey) const {
    const auto chain = GetMergeChainForItem(itemKey);
    return chain ? ItemConfigPtr(chain, chain->MergeChain.FindByKey(itemKey)) : nullptr;
}

PlayerMergeChainPtr ItemsController::GetMergeChainForItem(const std::string& itemKey) const {
    if (itemKey.empty()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(
        chains, [&](const PlayerMergeChainPtr& chain) { return chain->MergeChain.FindByKey(itemKey) != nullptr; });
    return found == chains.end() ? nullptr : *found;
}

// Asks whether the configuration has such an item, not whether the player has owned it.
bool ItemsController::HaveItem(const std::string& chainKey, int level) const {
    const auto chain = GetChain(chainKey);
    return chain && chain->MergeChain.FindByLevel(level);
}

PlayerMergeChainPtr ItemsController::GetChain(const std::string& key) const {
    const auto found =
        std::ranges::find_if(chains, [&](const PlayerMergeChainPtr& chain) { return chain->MergeChain.Key == key; });
    return found == chains.end() ? nullptr : *found;
}

std::vector<ChainUnlockedLevel> ItemsController::GetUnlockedItems() const {
    std::vector<ChainUnlockedLevel> records;
    records.reserve(chains.size());
    for (const auto& chain : chains) {
        records.push_back({chain->MergeChain.Key, chain->UnlockedLevels, chain->EncounteredLevels});
    }
    return records;
}

void ItemsController::UpdateChainsEncounteredItems(const std::vector<std::string>& encounteredItemKeys) {
    for (const auto& chain : chains) {
        for (const ItemConfig& config : chain->MergeChain.ItemsChain) {
            if (Lists::Contains(encounteredItemKeys, config.Key)) {
                // The overload for one level skips those already unlocked: with level 1 unlocked,
                // keys of levels 1 and 3 add only 3.
                chain->AddToEncounteredLevels(config.Level);
            }
        }
    }
}

} // namespace Bramblewick::MergePackage
