#pragma once

#include "engine/render/Sprite.h"
#include "merge/model/orders/OrderData.h"

namespace Bramblewick::MergePackage {

/// One chain that generated orders may ask for.
struct ChainGenerationPreset {
    /// The draw holds ten lots for each unit of weight, so a larger one would only cost memory.
    static constexpr float MostProbability = 1000;

    std::string ChainKey;
    /// Both ends are included.
    int MinLevel = 0;
    int MaxLevel = 0;
    float ItemLevelFactor = 0;
    int ChainBasicValue = 0;
    /// A weight: each started tenth is one lot in the draw, and 0 or less is one lot. At most `MostProbability`.
    float Probability = 0;
    /// Filled from `WorldPeopleIds` when the preset is drawn.
    std::vector<WorldPersonLink> WorldPeople;
    std::vector<int> WorldPeopleIds;

    /// The coins for one item: `ItemLevelFactor` to the power of its level, times `ChainBasicValue`.
    [[nodiscard]] int RewardForLevel(int level) const;

    static void Describe(Fields<ChainGenerationPreset>& fields);

private:
    /// Throws `DataError` for a weight that is not finite or above `MostProbability`.
    void CheckProbability();
};

struct OrderGenerationPreset {
    std::vector<ChainGenerationPreset> ChainsPreset;
    /// 0 switches world orders off.
    int MaxSimultaneousOrders = 0;
    int MaxItemsPerOrder = 0;

    static void Describe(Fields<OrderGenerationPreset>& fields);
};

struct OrderLevel {
    /// The first player level to which this entry applies.
    int Level = 0;
    std::vector<OrderReward> AreaRewards;
    Sprite AreaRewardSprite;
    /// Offered in this order.
    std::vector<OrderDataPtr> ScriptedOrders;
    OrderGenerationPreset GenerationData;
    /// Portraits for the clear-board order.
    std::vector<std::string> Personages;

    static void Describe(Fields<OrderLevel>& fields);
};
using OrderLevelPtr = std::shared_ptr<OrderLevel>;

struct OrdersConfiguration {
    /// In ascending order of `Level`.
    std::vector<OrderLevelPtr> Levels;

    /// The last entry that the level has reached, or else the first. Null when there are none.
    [[nodiscard]] OrderLevelPtr GetConfigForLevel(int level) const;

    static void Describe(Fields<OrdersConfiguration>& fields);
};

} // namespace Bramblewick::MergePackage
