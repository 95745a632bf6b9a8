#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "merge/model/IInternalMergeController.h"
#include "merge/model/board/BoardUpdate.h"
#include "merge/model/board/CellGrid.h"
#include "merge/model/config/BoardConfig.h"
#include "merge/model/currency/CurrencyModel.h"
#include "merge/model/orders/Order.h"

#include <mutex>
#include <queue>

namespace Bramblewick::MergePackage {

/// Passes the events of one play run on to the views around the board, and carries the run's end, which the model
/// raises on a worker, over to the main thread.
class VisualControllerEventDistributor : public Living {
public:
    explicit VisualControllerEventDistributor(IInternalMergeController& gameMergeController);

    Event<> OnBoardGenerated;
    /// Once for each entry of a board update, after the board's views have played all of it.
    Event<ActionType, const CellList&> OnBoardUpdated;
    Event<const CurrenciesData&> OnCurrenciesUpdated;
    Event<> OnInventorySlotPurchased;
    Event<> OnOutOfEnergy;
    /// The orders, `forceUpdate` and `firstWorldOrder`.
    Event<const OrderList&, bool, bool> OnOrdersUpdated;
    /// The last event. It hands over the distributor, for the listener to leave it.
    Event<VisualControllerEventDistributor&> OnPlayEnd;

    /// Runs the jobs that wait for the main thread. When one throws, the rest wait for the next call.
    void Update();

private:
    void BoardGenerated(const CellGrid& cells, const BoardVisualData& visualData);
    void BoardUpdated(const BoardUpdate& updatedCells);
    void CurrenciesUpdated(const CurrenciesData& data);
    void InventoryCellPurchased();
    void OutOfEnergy();
    void OrdersUpdated(const OrderList& orders, bool forceUpdate, bool firstWorldOrder);
    void Quit();
    void LeaveGame();

    Ref<IInternalMergeController> mergeController;
    std::queue<std::function<void()>> jobs;
    std::recursive_mutex _jobsLock;
};

} // namespace Bramblewick::MergePackage
