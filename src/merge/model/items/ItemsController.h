#pragma once

#include "merge/model/items/Item.h"
#include "merge/model/items/PlayerMergeChain.h"

namespace Bramblewick::MergePackage {

/// Creates items and keeps the player's record of every chain. A look-up takes the first match in configuration order
/// and gives null when there is none.
class ItemsController {
public:
    ItemsController(const std::vector<MergeChain>& configuredChains,
                    const std::vector<ChainUnlockedLevel>& unlockedItems);

    /// Unless the item is locked, its level counts as unlocked from now on.
    ItemPtr CreateItem(const std::string& itemKey, std::shared_ptr<ProductionData> data, bool isLocked);
    ItemPtr CreateItem(const std::string& chainName, int level);

    [[nodiscard]] ItemConfigPtr GetItem(const std::string& itemKey) const;
    [[nodiscard]] PlayerMergeChainPtr GetMergeChainForItem(const std::string& itemKey) const;
    [[nodiscard]] bool HaveItem(const std::string& chainKey, int level) const;
    [[nodiscard]] PlayerMergeChainPtr GetChain(const std::string& key) const;
    [[nodiscard]] const std::vector<PlayerMergeChainPtr>& GetAllChains() const { return chains; }
    [[nodiscard]] std::vector<ChainUnlockedLevel> GetUnlockedItems() const;

    void UpdateChainsEncounteredItems(const std::vector<std::string>& encounteredItemKeys);

private:
    std::vector<PlayerMergeChainPtr> chains;
};

} // namespace Bramblewick::MergePackage
