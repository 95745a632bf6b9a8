/*
 * Subscribes to the model's events for one run and raises each again as an event of its own, so
 * that listeners need to know only this object. Most pass straight through on the thread that
 * raised them. The end of the run is queued instead, and reaches the listeners when `Update` next
 * drains the queue; one lock guards that queue on both sides.
 */
#include "merge/view/VisualControllerEventDistributor.h"

namespace Bramblewick::MergePackage {

VisualControllerEventDistributor::VisualControllerEventDistributor(IInternalMergeController& gameMergeController)
    : mergeController(&gameMergeController) {
    using Self = VisualControllerEventDistributor;
    mergeController->OnBoardGenerated.Add(this, &Self::BoardGenerated);
    mergeController->OnBoardUpdated.Add(this, &Self::BoardUpdated);
    mergeController->OnCurrenciesUpdated.Add(this, &Self::CurrenciesUpdated);
    mergeController->OnInventoryCellPurchase.Add(this, &Self::InventoryCellPurchased);
    mergeController->OnOutOfEnergy.Add(this, &Self::OutOfEnergy);
    mergeController->OnOrdersUpdated.Add(this, &Self::OrdersUpdated);
    mergeController->OnPlayEnd.Add(this, &Self::Quit);
}

void VisualControllerEventDistributor::Update() {
    // The lock is held while the jobs run. As it is recursive, a job that leads back to `Quit` on
    // this thread can queue another, which this same loop then runs.
    const std::scoped_lock lock(_jobsLock);
    while (!jobs.empty()) {
        // Taken off the queue before the call, so a job that throws is not run a second time.
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop();
        job();
    }
}

void VisualControllerEventDistributor::BoardGenerated(const CellGrid&, const BoardVisualData&) {
    OnBoardGenerated.Raise();
}

void VisualControllerEventDistributor::BoardUpdated(const BoardUpdate& updatedCells) {
    for (const auto& [action, cells] : updatedCells) {
        // An entry without cells is passed on as an empty list.
        OnBoardUpdated.Raise(action, cells.value_or(CellList()));
    }
}

void VisualControllerEventDistributor::CurrenciesUpdated(const CurrenciesData& data) {
    OnCurrenciesUpdated.Raise(data);
}

void VisualControllerEventDistributor::InventoryCellPurchased() {
    OnInventorySlotPurchased.Raise();
}

void VisualControllerEventDistributor::OutOfEnergy() {
    OnOutOfEnergy.Raise();
}

void VisualControllerEventDistributor::OrdersUpdated(const OrderList& orders, bool forceUpdate, bool firstWorldOrder) {
    OnOrdersUpdated.Raise(orders, forceUpdate, firstWorldOrder);
}

void VisualControllerEventDistributor::Quit() {
    const std::scoped_lock lock(_jobsLock);
    jobs.emplace([this] { LeaveGame(); });
}

void VisualControllerEventDistributor::LeaveGame() {
    // The listeners hear of the end first, while the subscriptions below are still in place.
    OnPlayEnd.Raise(*this);
    if (!mergeController) {
        return;
    }
    mergeController->OnBoardGenerated.RemoveAll(this);
    mergeController->OnBoardUpdated.RemoveAll(this);
    mergeController->OnCurrenciesUpdated.RemoveAll(this);
    mergeController->OnInventoryCellPurchase.RemoveAll(this);
    mergeController->OnOutOfEnergy.RemoveAll(this);
    mergeController->OnOrdersUpdated.RemoveAll(this);
    mergeController->OnPlayEnd.RemoveAll(this);
}

} // namespace Bramblewick::MergePackage
