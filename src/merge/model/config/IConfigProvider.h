#pragma once

#include "merge/model/board/BoardState.h"
#include "merge/model/config/BoardConfig.h"
#include "merge/model/inventory/InventoryData.h"
#include "merge/model/items/MergeChain.h"
#include "merge/model/orders/OrdersConfiguration.h"
#include "merge/model/tasks/TasksConfiguration.h"

namespace Bramblewick::MergePackage {

/// The designer data that a play run works from.
class IConfigProvider {
public:
    virtual ~IConfigProvider() = default;

    [[nodiscard]] virtual const std::vector<MergeChain>& GetChainsConfig() const = 0;
    /// A new record at every call. Throws unless it describes a complete board.
    [[nodiscard]] virtual BoardState GetInitialState() const = 0;
    [[nodiscard]] virtual const BoardVisualData& GetBoardVisual() const = 0;
    [[nodiscard]] virtual const InventoryConfig& GetInventoryConfig() const = 0;
    [[nodiscard]] virtual const OrdersConfiguration& GetOrdersConfig() const = 0;
    [[nodiscard]] virtual const TasksConfiguration& GetTaskConfig() const = 0;
};

} // namespace Bramblewick::MergePackage
