#pragma once

#include "engine/core/Event.h"
#include "merge/model/orders/OrderModel.h"

namespace Bramblewick::MergePackage {

/// The face that the order model shows to the merge controller, the orders strip and the world map.
class OrderController {
public:
    /// Restores the saved orders, then fills the free places.
    OrderController(OrdersConfiguration configuration, MergeModel& mergeModel,
                    const std::optional<OrdersState>& ordersState, ItemsController& itemsController,
                    IInternalMergeController& mergeController);

    /// Raised by the orders strip when a card becomes completable.
    static Event<>& OnOrderCompletable();
    /// Raised with the order's key by the card or the person that the player completed it from.
    static Event<const std::string&>& OnOrderComplete();

    OrderList TryGenerate(bool worldOrder) { return model.TryGenerateOrder(worldOrder); }
    OrderPtr FulfillOrder(const std::string& orderid) { return model.TryCompleteOrder(orderid); }
    OrderList TryAddCell(const CellPtr& cell) { return model.TryAddCell(cell); }
    OrderList TryRemoveCell(const CellPtr& cell) { return model.TryRemoveCell(cell); }

    [[nodiscard]] OrdersState GetSaveData() const { return model.GetSaveData(); }
    [[nodiscard]] const OrderList& GetOrders() const { return model.GetOrders(); }
    [[nodiscard]] const OrderList& GetWorldOrders() const { return model.WorldOrders(); }
    [[nodiscard]] const std::vector<std::string>& GetCompletedOrders() const { return model.GetCompletedOrders(); }
    [[nodiscard]] const OrderLevelPtr& GetCurrentLevel() const { return model.GetCurrentOrderLevel(); }
    [[nodiscard]] const std::vector<OrderDataPtr>& GetAllOrdersForCurrentLevel() const {
        return model.GetAllOrdersForCurrentLevel();
    }
    [[nodiscard]] std::vector<OrderDataPtr> GetIncompleteOrdersForCurrentLevel() const {
        return model.GetIncompleteOrdersForCurrentLevel();
    }

private:
    OrderModel model;
};

} // namespace Bramblewick::MergePackage
