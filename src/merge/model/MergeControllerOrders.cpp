/*
 * Connects the orders to the board: it asks the order controller which orders want which cells and
 * turns the answers into highlight, completion and currency updates. Board changes made elsewhere
 * in the controller arrive through the UpdateOrders that takes two cell lists. Completing an order
 * goes through CompleteOrder instead, which fulfils it, asks for new orders and starts the
 * UpdateBoard routine for the delayed display. _orders is the stored copy of the open orders that
 * OrdersUpdated announces, and it is refreshed both before that routine starts and after its first
 * wait.
 */
#include "merge/model/MergeController.h"
#include "merge/model/analytics/AnalyticsController.h"
#include "merge/model/config/SettingsController.h"
#include "merge/model/surroundings/Surroundings.h"

#include "engine/core/Lists.h"

namespace Bramblewick::MergePackage {

namespace {

/// A completed order is needed until its delivery, seconds later. This is far more than can be under way at once.
constexpr std::size_t CompletedOrdersKept = 32;

// The getters below return references, so their fallback has to outlive the call; returning a
// temporary would leave the caller with a dangling reference.
const OrderList NoOrders;
const std::vector<std::string> NoKeys;

// Cells are appended without a check for duplicates, so a cell that two orders highlight can be
// listed twice.
CellList HighlightedCellsOf(const OrderList& orders) {
    CellList cells;
    for (const OrderPtr& order : orders) {
        Lists::Append(cells, order->GetHighlightedCells());
    }
    return cells;
}

/// Items that leave while the camera is on its way wait for it.
float DelayBeforeDelivery() {
    const BoardToWorldSettings& flight = SettingsController::Settings().BoardToWorldSettings;
    const IWorldCamera* camera = Surroundings::Current().Camera.Get();
    // With an item delay of 0.5 and a movement time of 1, delivery waits 1.5 seconds during a
    // camera move and 0.5 otherwise. Having no camera counts as standing still.
    return flight.CompleteQuestItemAnimDelay + (camera && camera->Moving() ? flight.MovementTime : 0.0f);
}

float DelayBeforeCoins(const Order& order) {
    const BWSettingsData& settings = SettingsController::Settings();
    const EconomyDisplaySettings& economy = settings.EconomyDisplaySettings;
    // The base delay covers the first item, so three completion cells add two item delays. The
    // size becomes a float before 1 is subtracted, so an empty list gives -1, which is raised to
    // 0, instead of wrapping round as an unsigned number would.
    const float laterItems = std::max(0.0f, static_cast<float>(order.CompletionCells().size()) - 1);
    return (order.GetData()->WorldProducerOrder ? economy.CoinAnimDelayWorldProducerOrder : economy.CoinAnimDelay) +
           settings.BoardToWorldSettings.MultipleWorldItemDelay * laterItems;
}

/// The cells that no longer hold the item they held on the earlier board.
CellList CellsChangedSince(const MergeModel& earlier, const MergeModel& now) {
    CellList changed;
    for (const CellPtr& cell : now.GetBoard()) {
        // The looked-up cell is used without a null check, so the earlier board must have a cell
        // at every position of the current one, as a snapshot of the same board does.
        if (cell->Item() != earlier.GetCell(cell->Position())->Item()) {
            changed.push_back(cell);
        }
    }
    return changed;
}

} // namespace

const OrderList& MergeController::GetOrdersList() const {
    return orderController ? orderController->GetOrders() : NoOrders;
}

const OrderList& MergeController::GetWorldOrders() const {
    return orderController ? orderController->GetWorldOrders() : NoOrders;
}

const std::vector<std::string>& MergeController::GetCompletedOrders() const {
    return orderController ? orderController->GetCompletedOrders() : NoKeys;
}

OrderList MergeController::OpenOrders() const {
    OrderList orders = GetOrdersList();
    Lists::Append(orders, GetWorldOrders());
    return orders;
}

// Announces _orders as last stored and does not ask the order controller again, so whoever changes
// the open orders has to refresh _orders first.
void MergeController::OrdersUpdated(bool forceUpdate, bool firstWorldOrder) {
    // A copy, because a handler may complete an order.
    OnOrdersUpdated.Raise(OrderList(_orders), forceUpdate, firstWorldOrder);
}

// Removed cells are handled before added ones. A swap passes the same cells in both lists, and
// this order lets a highlight that the new item earns come after the one cleared for the old item.
void MergeController::UpdateOrders(const CellList& removedCells, const CellList& addedCells) {
    OrderList affected;
    // A cell goes into the highlight update if at least one order reacted to it, and an order that
    // reacts to several cells is still listed once in affected.
    const auto offer = [&](const CellList& cells, auto change, ActionType highlightChange) {
        CellList changed;
        for (const CellPtr& cell : cells) {
            const OrderList orders = std::invoke(change, orderController, cell);
            if (!orders.empty()) {
                changed.push_back(cell);
            }
            for (const OrderPtr& order : orders) {
                Lists::AppendOnce(affected, order);
            }
        }
        if (!changed.empty()) {
            Emit(highlightChange, std::move(changed));
        }
    };
    offer(removedCells, &MergePackage::OrderController::TryRemoveCell, ActionType::OrderCellUnhighlight);
    offer(addedCells, &MergePackage::OrderController::TryAddCell, ActionType::OrderCellHighlight);
    // Carries just the orders touched by these cells, not all the open ones, and is raised even if
    // there are none.
    OnOrdersUpdated.Raise(affected, false, false);
}

void MergeController::HighlightOpenOrders() {
    CellList wanted = HighlightedCellsOf(GetWorldOrders());
    Lists::Append(wanted, HighlightedCellsOf(GetOrdersList()));
    OnBoardUpdated.Raise({{ActionType::OrderCellHighlight, wanted}, {ActionType::OrderCellUnhighlight, CellList()}});
}

// Returns null if there is no order controller or it yields no order for the key;
// _lastCompletedOrder is then null as well. On success the state is saved before handlers hear of
// the order.
OrderPtr MergeController::CompleteOrder(const std::string& key) {
    _lastWorldProducerInteracted = nullptr;
    OrderPtr order = orderController ? orderController->FulfillOrder(key) : nullptr;
    _lastCompletedOrder = order;
    if (!order) {
        return nullptr;
    }
    _completedOrders.push_back(order);
    // Orders are added one at a time, so dropping the oldest is enough to keep the limit: the 33rd
    // pushes out the first.
    if (_completedOrders.size() > CompletedOrdersKept) {
        _completedOrders.erase(_completedOrders.begin());
    }
    const bool worldProducerOrder = order->GetData()->WorldProducerOrder;
    // The cell list is worked out before UpdateOrders runs, so it takes no account of the orders
    // generated there; UpdateBoard compares with those later.
    UpdateOrders(worldProducerOrder, CellsNoLongerWanted(*order), order, true);

    // The display takes seconds; a player who quits meanwhile must keep what was earned.
    Surroundings::Current().Host->SaveBoardState();
    StoreBalances();

    OnOrderCompleted().Raise(order);
    AnalyticsController::Notify(&AnalyticsController::OnOrderCompleted, worldProducerOrder);
    return order;
}

CellList MergeController::CellsNoLongerWanted(const Order& completed) const {
    const CellList stillWanted = HighlightedCellsOf(OpenOrders());
    CellList cells = completed.GetHighlightedCells();
    std::erase_if(cells, [&](const CellPtr& cell) {
        // Completion cells are kept in the list whatever other orders want, because their items
        // are being delivered. If the order highlights A, B and C, completes with A and B, and
        // another open order wants B and C, the result is A and B.
        return !Lists::Contains(completed.CompletionCells(), cell) && Lists::Contains(stillWanted, cell);
    });
    return cells;
}

// completedOrder may be null, in which case new orders are generated and highlighted without a
// delivery or coins.
void MergeController::UpdateOrders(bool worldProducerOrder, CellList unhighlightCells, OrderPtr completedOrder,
                                   bool useDelay) {
    if (!orderController) {
        return;
    }
    CellList highlightCells = HighlightedCellsOf(orderController->TryGenerate(worldProducerOrder));
    // Stored at once, so that OrdersUpdated already includes the new orders while the board
    // display is still waiting.
    _orders = OpenOrders();
    StartRoutine(UpdateBoard(std::move(completedOrder), std::move(unhighlightCells), std::move(highlightCells),
                             useDelay ? DelayBeforeDelivery() : 0.0f));
}

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references to the caller's lists would dangle.
Routine MergeController::UpdateBoard(OrderPtr completedOrder, CellList unhighlightCells, CellList highlightCells,
                                     float delay) {
    const MergePackage::MergeModel boardBeforeDelay = model.Snapshot();
    co_await Seconds(delay);
    _orders = OpenOrders();
    // The player has gone on playing, and a highlight travels with its item.
    const CellList wanted = HighlightedCellsOf(_orders);
    std::erase_if(highlightCells, [&](const CellPtr& cell) { return !Lists::Contains(wanted, cell); });
    // If a wanted item moves from A to B during the wait, both cells have changed: A is no longer
    // wanted and joins the cells to unhighlight, while B is wanted and is taken out of them.
    for (const CellPtr& cell : CellsChangedSince(boardBeforeDelay, model)) {
        if (Lists::Contains(wanted, cell)) {
            std::erase(unhighlightCells, cell);
        } else {
            Lists::AppendOnce(unhighlightCells, cell);
        }
    }
    if (completedOrder) {
        OnBoardUpdated.Raise({{ActionType::OrderCompleted, completedOrder->CompletionCells()},
                              {ActionType::OrderCellUnhighlight, std::move(unhighlightCells)}});
    }
    Emit(ActionType::OrderCellHighlight, std::move(highlightCells));
    if (completedOrder) {
        // This wait begins after the delivery delay, so the two add up.
        co_await Seconds(DelayBeforeCoins(*completedOrder));
        // The currency bar stores only what differs from its display, which has not shown the reward yet.
        StoreBalances();
        AnnounceCurrencies("orderCompleted");
    }
}

} // namespace Bramblewick::MergePackage
