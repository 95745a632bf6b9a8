/*
 * Sends the items of a completed order flying from the board to where they are wanted. The order
 * is found by its cells, each shown cell gets a destination, and the flights start one after
 * another. Each cell is emptied in the model only when its flight calls Arrive.
 */
#include "merge/view/states/OrderCompletedState.h"

#include "engine/scene/SceneObject.h"
#include "merge/model/MergeController.h"
#include "merge/model/board/Cell.h"
#include "merge/model/config/SettingsController.h"
#include "merge/model/orders/Order.h"
#include "merge/model/surroundings/IBoardView.h"
#include "merge/model/surroundings/IWorldMap.h"
#include "merge/view/IBoardHost.h"
#include "merge/view/VisualController.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/cells/CellItemController.h"
#include "merge/view/currency/CurrenciesController.h"
#include "merge/view/currency/CurrencyDisplay.h"
#include "merge/view/states/CellsState.h"

namespace Bramblewick::MergePackage {

namespace {

// InWorld defaults to true, so only the fallback to the coin display has to state it.
struct Destination {
    Ref<SceneObject> Target;
    bool InWorld = true;
};

/// Takes the world item that it picks out of `unused`.
Destination PickDestination(const Cell& cell, const OrderData& order, std::vector<IWorldItem*>& unused) {
    const std::string itemKey = cell.GetCellData().ItemKey;
    const auto match =
        std::ranges::find_if(unused, [&](const IWorldItem* item) { return item && item->ItemKey() == itemKey; });
    if (match != unused.end()) {
        // The null left behind keeps a world item from being picked twice. With two Acorn cells
        // and one Acorn world item, the first flies to that item and the second to the order's
        // person, or to the coin display if there is none.
        return {&std::exchange(*match, nullptr)->FlightTarget()};
    }
    if (const IWorldPerson* person = order.WorldPerson.Get()) {
        return {&person->FlightTarget()};
    }
    const CurrenciesController* bar = IBoardHost::Current().CurrenciesController();
    // Without a currency bar the target is null.
    return {bar ? &bar->CoinCurrency()->Object() : nullptr, false};
}

void Arrive(CellItemController& view, const CellPtr& cell, Vec3 start) {
    // The key is copied before RemoveItem, since the event at the end still needs it.
    const std::string itemKey = cell->GetCellData().ItemKey;
    cell->RemoveItem();
    view.UpdateCell(cell);
    view.UpdateCellVisual(cell, false, false);
    // The view stays in use for its cell, so it goes back to where the flight began and to full
    // scale.
    view.Object().SetWorldPosition(start);
    view.Object().SetLocalScale(Vec3(1));
    IBoardView::OnCellItemAnimatedToWorld().Raise(itemKey);
}

} // namespace

void OrderCompletedState::Execute() {
    // Throws when no order matches, before any flight has started.
    const OrderDataPtr order = DeliveredOrder()->GetData();
    const float interval = SettingsController::Settings().BoardToWorldSettings.MultipleWorldItemDelay;
    // A copy, so crossing out used items leaves the order's own list as it was.
    std::vector<IWorldItem*> unused = order->GetWorldItems();
    int index = 0;
    for (const ShownCell& cell : ShownCells()) {
        const auto [target, inWorld] = PickDestination(*cell.Model, *order, unused);
        // The index counts shown cells only, so skipped ones leave no gap: an interval of 0.2
        // gives delays of 0, 0.2 and 0.4.
        cell.View->AnimateToWorld(interval * static_cast<float>(index++), target, inWorld, &Arrive);
    }
    visualController.UnselectCell();
}

// The delivery comes a while after the completion, so other orders may have been completed since.
OrderPtr OrderCompletedState::DeliveredOrder() const {
    const OrderList& completed = _mergeController.CompletedOrders();
    // Searches from the newest order back, so if the same cells served several orders, the latest
    // one is taken.
    const auto found = std::find_if(completed.rbegin(), completed.rend(),
                                    [this](const OrderPtr& order) { return order->CompletionCells() == cells; });
    if (found == completed.rend()) {
        throw std::out_of_range("No completed order has these cells");
    }
    return *found;
}

} // namespace Bramblewick::MergePackage
