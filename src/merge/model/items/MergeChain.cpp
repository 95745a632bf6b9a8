/*
 * Lists the fields of the chain configuration, each as a text name with its member, and finds
 * items within a chain. The nested parts have a `Describe` of their own, from the chain down to
 * the item, its production and the probabilities. The two searches return a pointer into
 * `ItemsChain`, which stays valid only while that vector is left unchanged.
 */
#include "merge/model/items/MergeChain.h"

#include "engine/core/Lists.h"

namespace Bramblewick::MergePackage {

void ItemsProbability::Describe(Fields<ItemsProbability>& fields) {
    fields.Add("Key", &ItemsProbability::Key).Add("Probability", &ItemsProbability::Probability);
}

// `RechargeCount` and `RechargesCount` are both `int` and differ by one letter, so swapping the
// two members would still compile.
void ProductionParams::Describe(Fields<ProductionParams>& fields) {
    fields.Add("ItemsProbabilities", &ProductionParams::ItemsProbabilities)
        .Add("RechargeTime", &ProductionParams::RechargeTime)
        .Add("RechargeCount", &ProductionParams::RechargeCount)
        .Add("RechargesCount", &ProductionParams::RechargesCount)
        .Add("SpeedUpPricePerSecond", &ProductionParams::SpeedUpPricePerSecond);
}

void ItemConfig::Describe(Fields<ItemConfig>& fields) {
    fields.Add("Name", &ItemConfig::Name)
        .Add("Key", &ItemConfig::Key)
        .Add("IconName", &ItemConfig::IconName)
        .Add("Level", &ItemConfig::Level)
        .Add("IsProducer", &ItemConfig::IsProducer)
        .Add("Production", &ItemConfig::Production)
        .Add("ChainKey", &ItemConfig::ChainKey)
        .Add("CanBeDeleted", &ItemConfig::CanBeDeleted)
        .Add("SellPrice", &ItemConfig::SellPrice)
        .Add("IsCollectable", &ItemConfig::IsCollectable)
        .Add("RewardType", &ItemConfig::RewardType)
        .Add("RewardAmount", &ItemConfig::RewardAmount)
        .Add("RewardOnMerge", &ItemConfig::RewardOnMerge)
        .Add("RewardOnMergeItemKey", &ItemConfig::RewardOnMergeItemKey);
}

const ItemConfig* MergeChain::FindByKey(const std::string& itemKey) const {
    return Lists::Find(ItemsChain, itemKey, &ItemConfig::Key);
}

// Compares the stored `Level`, not the position: with levels 0, 1 and 3, asking for 3 gives the
// third item and asking for 2 gives null.
const ItemConfig* MergeChain::FindByLevel(int level) const {
    return Lists::Find(ItemsChain, level, &ItemConfig::Level);
}

void MergeChain::Describe(Fields<MergeChain>& fields) {
    fields.Add("Key", &MergeChain::Key).Add("ItemsChain", &MergeChain::ItemsChain);
}

} // namespace Bramblewick::MergePackage
