#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Living.h"
#include "merge/model/orders/Order.h"
#include "merge/model/orders/OrdersConfiguration.h"

#include <optional>

namespace Bramblewick::MergePackage {

class IInternalMergeController;
class ItemsController;
class MergeModel;

/// The orders of one play run: which are open, what matches them, their completion and the level-up that follows the
/// last one of a level. The board and the controllers that it is given must outlive it.
class OrderModel : public Living {
public:
    static constexpr int MaxScriptedOrders = 3;

    /// Restores the saved orders and opens no new one. Throws when the configuration has no level.
    OrderModel(OrdersConfiguration configuration, const std::optional<OrdersState>& ordersState, MergeModel& board,
               ItemsController& items, IInternalMergeController& controller);

    /// Fills the free places of scripted orders, and of world orders when asked, and lists the new orders.
    /// When the level has no scripted order left it rises: once per call, and not past the end of the configuration.
    OrderList TryGenerateOrder(bool worldOrder);

    /// Marks the order's cells for removal, pays it and starts its reveal.
    /// Null, with nothing changed, unless an open order has this key and all its items.
    OrderPtr TryCompleteOrder(const std::string& orderId);

    /// These list the orders whose matches changed, scripted ones first.
    OrderList TryAddCell(const CellPtr& cell);
    OrderList TryRemoveCell(const CellPtr& cell);

    [[nodiscard]] const OrderList& GetOrders() const { return currentOrders; }
    [[nodiscard]] const OrderList& WorldOrders() const { return _worldOrders; }
    /// The keys of all orders ever completed, generated ones included.
    [[nodiscard]] const std::vector<std::string>& GetCompletedOrders() const { return completedOrders; }
    [[nodiscard]] bool HasCompletedFirstWorldOrder() const;

    [[nodiscard]] const OrderLevelPtr& GetCurrentOrderLevel() const { return currentOrderLevel; }
    [[nodiscard]] const std::vector<OrderDataPtr>& GetAllOrdersForCurrentLevel() const;
    [[nodiscard]] std::vector<OrderDataPtr> GetIncompleteOrdersForCurrentLevel() const;

    /// Makes the daily order for the best item on the board. It is only kept and saved; no pass offers it.
    /// Null when the board has no such item or the level no preset to price it.
    OrderPtr GenerateClearOrder();

    [[nodiscard]] OrdersState GetSaveData() const;

private:
    static constexpr const char* WorldOrderPrefix = "AG_";

    void Restore(const OrdersState& state);
    OrderPtr Open(OrderDataPtr data);
    void InitialCheck(Order& order) const;
    void UpdateMergeChainsData(const Order& order);
    static void UpdatePersonage(const Order& order);
    OrderList ChangeMatches(bool (Order::*change)(const CellPtr&), const CellPtr& cell);

    OrderPtr GenerateOrder(int attempt);
    void RaiseLevel();
    void ShowAreaComplete();

    void PayRewards(const OrderData& data);
    void StartReveal(const OrderData& data);
    void OnWorldOrderAnimatedToWorld(const std::string& itemKey);

    OrderPtr GenerateWorldOrder();
    OrderDataPtr CreateOrder(bool worldProducerOrder);
    const ChainGenerationPreset& DefineChain();
    [[nodiscard]] std::vector<std::string> ChainsOfScriptedOrders() const;
    [[nodiscard]] int DrawLevel(const ChainGenerationPreset& preset, const OrderData& newOrder) const;
    [[nodiscard]] std::string DrawPersonage() const;

    MergeModel& mergeModel;
    ItemsController& itemsController;
    IInternalMergeController& mergeController;
    OrderLevelPtr currentOrderLevel;
    std::vector<std::string> completedOrders;
    OrderList currentOrders;
    OrderList _worldOrders;
    OrderPtr clearBoardOrder;
    DateTime clearBoardOrderRegeneration;
    OrdersConfiguration _orderConfiguration;
};

} // namespace Bramblewick::MergePackage
