/*
 * Reads the configuration assets once, at construction, and keeps the results as members. The
 * initial board is the exception: it is kept in its JSON form and parsed on each request.
 */
#include "merge/model/config/AssetConfigProvider.h"

#include "engine/data/Assets.h"
#include "engine/data/Serialize.h"
#include "merge/model/config/ConfigAssets.h"

namespace Bramblewick::MergePackage {

using namespace Configuration::Assets;

AssetConfigProvider::AssetConfigProvider()
    : boardConfig(Assets::Load<BoardConfigAsset>(BOARD_CONFIG_PATH)->BoardConfig),
      chains(Assets::Load<MergeChainsAsset>(CHAINS_CONFIG_PATH)->Chains),
      inventoryConfig(Assets::Load<InventoryConfigAsset>(INVENTORY_CONFIG_PATH)->GetConfig()),
      ordersConfiguration(Assets::Load<OrdersConfigurationAsset>(ORDERS_CONFIG_PATH)->GetConfig()),
      taskConfiguration(Assets::Load<TasksConfigurationAsset>(TASKS_CONFIG_PATH)->GetConfig()) {}

BoardState AssetConfigProvider::GetInitialState() const {
    try {
        auto state = FromJson<BoardState>(boardConfig.InitialState);
        // A position without a cell would stay null in the `CellGrid`, and the loops of
        // `MergeModel` dereference every cell.
        if (!state.IsComplete()) {
            throw DataError("every position of the board needs exactly one cell");
        }
        return state;
    } catch (const DataError& error) {
        // Also catches the error thrown just above, so both a parse error and an incomplete board
        // name the member and the asset.
        throw error.InMember("InitialState").In(BOARD_CONFIG_PATH);
    }
}

} // namespace Bramblewick::MergePackage
