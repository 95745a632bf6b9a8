/*
 * Serves the configuration of the merge game from a fixed set of named assets, behind the
 * `IConfigProvider` interface. Loading happens in the constructor, so an existing provider has all
 * five parts.
 */
#pragma once

#include "merge/model/config/IConfigProvider.h"

namespace Bramblewick::MergePackage {

class AssetConfigProvider : public IConfigProvider {
public:
    // These names are what the constructor passes to `Assets::Load`, so they have to match the
    // assets.
    static constexpr const char* BOARD_CONFIG_PATH = "BoardConfiguration";
    static constexpr const char* CHAINS_CONFIG_PATH = "Chains";
    static constexpr const char* INVENTORY_CONFIG_PATH = "Inventory";
    static constexpr const char* ORDERS_CONFIG_PATH = "OrdersConfig";
    static constexpr const char* TASKS_CONFIG_PATH = "TasksConfig";

    /// Loads the five assets. Throws, naming the asset, when one is missing or damaged.
    AssetConfigProvider();

    // The getters that return a reference point into this object, so the provider must outlive
    // their use.
    [[nodiscard]] const std::vector<MergeChain>& GetChainsConfig() const override { return chains; }
    // Gives a fresh state on each call, which the caller may change freely. Throws `DataError`
    // when the text cannot be parsed or the board is incomplete.
    [[nodiscard]] BoardState GetInitialState() const override;
    [[nodiscard]] const BoardVisualData& GetBoardVisual() const override { return boardConfig.VisualData; }
    [[nodiscard]] const InventoryConfig& GetInventoryConfig() const override { return inventoryConfig; }
    [[nodiscard]] const OrdersConfiguration& GetOrdersConfig() const override { return ordersConfiguration; }
    [[nodiscard]] const TasksConfiguration& GetTaskConfig() const override { return taskConfiguration; }

private:
    BoardConfig boardConfig;
    std::vector<MergeChain> chains;
    InventoryConfig inventoryConfig;
    OrdersConfiguration ordersConfiguration;
    TasksConfiguration taskConfiguration;
};

} // namespace Bramblewick::MergePackage
