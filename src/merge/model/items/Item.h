#pragma once

#include "engine/core/DateTime.h"
#include "merge/model/items/MergeChain.h"
#include "merge/model/items/ProductionData.h"

#include <memory>
#include <optional>
#include <string>

namespace Bramblewick::MergePackage {

namespace Model {

/// One item of a merge chain. A producer hands out keys from a batch drawn by weight: the first key taken starts a
/// recharge, and the first use after its end refills the batch.
class Item {
public:
    /// Without `savedData` the item starts with a fresh production record.
    Item(std::shared_ptr<ProductionData> savedData, ItemConfigPtr cfg);

    [[nodiscard]] const ItemConfig& Config() const { return *config; }
    [[nodiscard]] ItemState State() const { return data->itemState; }
    /// The end of the running recharge in UTC; the smallest date when none runs.
    [[nodiscard]] DateTime RechargeTime() const;
    /// The live record, not a copy.
    [[nodiscard]] const std::shared_ptr<ProductionData>& GetSaveData() const { return data; }

    /// Items are equal when their keys are.
    [[nodiscard]] bool Equals(const Item& other) const { return config->Key == other.config->Key; }

    /// Takes the next key from the batch. None for a producer that is recharging, used up or has nothing to draw.
    std::optional<std::string> GetNextItem();

    /// The coins that end the running recharge now; never below 0.
    [[nodiscard]] int GetCurrencyAmountToRemoveCooldown() const;
    /// Shortens the recharge by the time that the coins buy. False unless the producer is recharging.
    bool TrySpeedUp(int valueOfCurrencyPaid);
    void RemoveSecondsFromCooldown(int64_t seconds);

    /// Whether this producer can yield some item of the chain that holds `itemKey` in the current play run.
    [[nodiscard]] bool IsPartOfItemFamily(const std::string& itemKey) const;

private:
    bool CanProduce();
    void GenerateItems();
    void CheckRecharge();
    void OnOutOfItems();
    [[nodiscard]] bool HasRechargeLeft() const;
    [[nodiscard]] bool RechargeHasEnded() const;

    std::shared_ptr<ProductionData> data;
    ItemConfigPtr config;
};

} // namespace Model

using Model::Item;
using ItemPtr = std::shared_ptr<Item>;

} // namespace Bramblewick::MergePackage
