/*
 * Sets up the order model, fills its free places, and hands out two events that belong to a shared
 * service rather than to one controller, so listeners need no instance.
 */
#include "merge/model/orders/OrderController.h"

#include "engine/core/Runtime.h"

namespace Bramblewick::MergePackage {

namespace {

struct OrderEvents {
    Event<> Completable;
    Event<const std::string&> Complete;
};

} // namespace

OrderController::OrderController(OrdersConfiguration configuration, MergeModel& mergeModel,
                                 const std::optional<OrdersState>& ordersState, ItemsController& itemsController,
                                 IInternalMergeController& mergeController)
    : model(std::move(configuration), ordersState, mergeModel, itemsController, mergeController) {
    const int maxWorldOrders = GetCurrentLevel()->GenerationData.MaxSimultaneousOrders;
    // Scripted places are filled in either case. World orders are asked for when there is no saved
    // state or it holds fewer than the maximum: 2 of 3 asks, 3 of 3 does not.
    model.TryGenerateOrder(!ordersState || std::ssize(ordersState->WorldOrders) < maxWorldOrders);
}

Event<>& OrderController::OnOrderCompletable() {
    return Service<OrderEvents>().Completable;
}

Event<const std::string&>& OrderController::OnOrderComplete() {
    return Service<OrderEvents>().Complete;
}

} // namespace Bramblewick::MergePackage
