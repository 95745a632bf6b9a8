/*
 * Binds the order configuration to its data fields, prices generated items and finds the entry for
 * a player level. The weight of a chain is checked as part of reading, so the draw can rely on its
 * limit.
 */
#include "merge/model/orders/OrdersConfiguration.h"

#include "engine/core/Numbers.h"
#include "merge/model/config/LevelLookup.h"

namespace Bramblewick::MergePackage {

// With a factor of 2 and a basic value of 5, level 3 gives 8 * 5 = 40 coins. Halves go to the even
// number in the default rounding mode: 1.5 squared times 10 is 22.5 and gives 22.
int ChainGenerationPreset::RewardForLevel(int level) const {
    const float coins = std::pow(ItemLevelFactor, static_cast<float>(level)) * static_cast<float>(ChainBasicValue);
    return ClampCast<int>(std::nearbyint(coins));
}

void ChainGenerationPreset::Describe(Fields<ChainGenerationPreset>& fields) {
    fields.Add("ChainKey", &ChainGenerationPreset::ChainKey)
        .Add("MinLevel", &ChainGenerationPreset::MinLevel)
        .Add("MaxLevel", &ChainGenerationPreset::MaxLevel)
        .Add("ItemLevelFactor", &ChainGenerationPreset::ItemLevelFactor)
        .Add("ChainBasicValue", &ChainGenerationPreset::ChainBasicValue)
        .Add("Probability", &ChainGenerationPreset::Probability)
        .Add("WorldPeople", &ChainGenerationPreset::WorldPeople)
        .Add("WorldPeopleIds", &ChainGenerationPreset::WorldPeopleIds)
        .AfterRead(&ChainGenerationPreset::CheckProbability);
}

// Negative weights pass, as the draw counts them as one lot. The upper limit keeps a preset to 10
// * 1000 = 10000 lots.
void ChainGenerationPreset::CheckProbability() {
    if (!(std::isfinite(Probability) && Probability <= MostProbability)) {
        throw DataError(fmt::format("it must be a number up to {0}", MostProbability)).InMember("Probability");
    }
}

void OrderGenerationPreset::Describe(Fields<OrderGenerationPreset>& fields) {
    fields.Add("ChainsPreset", &OrderGenerationPreset::ChainsPreset)
        .Add("MaxSimultaneousOrders", &OrderGenerationPreset::MaxSimultaneousOrders)
        .Add("MaxItemsPerOrder", &OrderGenerationPreset::MaxItemsPerOrder);
}

void OrderLevel::Describe(Fields<OrderLevel>& fields) {
    fields.Add("Level", &OrderLevel::Level)
        .Add("AreaRewards", &OrderLevel::AreaRewards)
        .Add("AreaRewardSprite", &OrderLevel::AreaRewardSprite)
        .Add("ScriptedOrders", &OrderLevel::ScriptedOrders)
        .Add("GenerationData", &OrderLevel::GenerationData)
        .Add("Personages", &OrderLevel::Personages);
}

// With entries for levels 1, 5 and 10, level 7 gets the entry for 5, and level 0 the entry for 1.
OrderLevelPtr OrdersConfiguration::GetConfigForLevel(int level) const {
    return EntryForLevel(Levels, level);
}

void OrdersConfiguration::Describe(Fields<OrdersConfiguration>& fields) {
    fields.Add("Levels", &OrdersConfiguration::Levels);
}

} // namespace Bramblewick::MergePackage
