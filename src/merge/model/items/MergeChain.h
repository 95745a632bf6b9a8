#pragma once

#include "engine/data/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace Bramblewick::MergePackage {

/// What a collectable gives.
enum class RewardType { Coins = 0, Energy = 1, Gems = 2 };

struct ItemsProbability {
    std::string Key;
    /// A weight: those of one producer need not add up to 1.
    float Probability = 0;

    static void Describe(Fields<ItemsProbability>& fields);
};

struct ProductionParams {
    static constexpr int UnlimitedRecharges = -1;

    std::vector<ItemsProbability> ItemsProbabilities;
    /// In seconds.
    int RechargeTime = 0;
    /// Items per batch.
    int RechargeCount = 0;
    /// How many recharges the producer has, or `UnlimitedRecharges`.
    int RechargesCount = 0;
    /// Despite its name, the seconds that one coin takes off a recharge.
    int SpeedUpPricePerSecond = 0;

    static void Describe(Fields<ProductionParams>& fields);
};

struct ItemConfig {
    std::string Name;
    std::string Key;
    std::string IconName;
    /// Zero-based place in the chain.
    int Level = 0;
    bool IsProducer = false;
    ProductionParams Production;
    std::string ChainKey;
    /// Whether it may be sold.
    bool CanBeDeleted = false;
    int SellPrice = 0;
    bool IsCollectable = false;
    MergePackage::RewardType RewardType = MergePackage::RewardType::Coins;
    int RewardAmount = 0;
    /// Whether the merge that makes this item also drops `RewardOnMergeItemKey`.
    bool RewardOnMerge = false;
    std::string RewardOnMergeItemKey;

    static void Describe(Fields<ItemConfig>& fields);
};
using ItemConfigPtr = std::shared_ptr<const ItemConfig>;

/// Items of rising level: two equal ones merge into the next.
struct MergeChain {
    std::string Key;
    std::vector<ItemConfig> ItemsChain;

    /// The first item with this key or level, or null.
    [[nodiscard]] const ItemConfig* FindByKey(const std::string& itemKey) const;
    [[nodiscard]] const ItemConfig* FindByLevel(int level) const;

    static void Describe(Fields<MergeChain>& fields);
};

} // namespace Bramblewick::MergePackage
