/*
 * Turns a touch on a producer, or a direct request, into a new item on the board. Both
 * ProducerTouched overloads and CreateItem stop when energy is out, ask the model for a receiving
 * cell, emit ProduceFailed if there is none and otherwise go through AnnounceProduction. They
 * check energy again at the end, so that running out is announced along with the item that led to
 * it.
 */
#include "merge/model/MergeController.h"
#include "merge/model/analytics/AnalyticsController.h"

namespace Bramblewick::MergePackage {

void MergeController::ProducerTouched(CellPtr cell) {
    _lastWorldProducerInteracted = nullptr;
    if (AnnounceIfOutOfEnergy()) {
        return;
    }
    // A null cell never reaches the model; it ends in ProduceFailed like a refused production.
    const CellPtr receiving = cell ? model.TryProduce(cell) : nullptr;
    if (!receiving) {
        Emit(ActionType::ProduceFailed, {cell});
        return;
    }
    // Has to be read after TryProduce: if the cell is empty now, the production used up the
    // producer, and the cell is reported to the orders as one that lost its item.
    const CellList usedUp = cell->Item() ? CellList() : CellList{cell};
    OnItemProduced().Raise();
    AnnounceProduction(receiving, usedUp);
    if (!usedUp.empty()) {
        Emit(ActionType::Unselected, usedUp);
        Emit(ActionType::ProducerRemoved, usedUp);
    }
    AnnounceIfOutOfEnergy();
}

// For a producer that is not on the board: the item is passed in, the search for a receiving cell
// starts at the given cell or the middle, and no board cell can be used up.
void MergeController::ProducerTouched(CellPtr cell, const ItemPtr& producerItem, IWorldProducer* worldObject) {
    _lastWorldProducerInteracted = worldObject;
    if (AnnounceIfOutOfEnergy()) {
        return;
    }
    const CellPtr start = CellOrMiddle(std::move(cell));
    const CellPtr receiving = start && producerItem ? model.TryProduce(start, *producerItem) : nullptr;
    if (!receiving) {
        Emit(ActionType::ProduceFailed, {start});
        return;
    }
    OnItemProduced().Raise();
    AnnounceProduction(receiving);
    AnnounceIfOutOfEnergy();
}

bool MergeController::CreateItem(CellPtr cell, const ItemPtr& itemToCreate) {
    if (AnnounceIfOutOfEnergy()) {
        return false;
    }
    const CellPtr start = CellOrMiddle(std::move(cell));
    const CellPtr receiving = start && itemToCreate ? model.CreateItem(start, *itemToCreate) : nullptr;
    if (!receiving) {
        Emit(ActionType::ProduceFailed, {start});
        return false;
    }
    // Unlike the ProducerTouched overloads, this path does not raise OnItemProduced.
    AnnounceProduction(receiving);
    AnnounceIfOutOfEnergy();
    return true;
}

void MergeController::SpeedUpProducer(int x, int y) {
    const CellPtr cell = model.GetCell(x, y);
    const bool holdsProducer = cell && cell->Item() && cell->Item()->Config().IsProducer && !cell->MarkedForRemoval();
    if (holdsProducer && model.TrySpeedUp(cell)) {
        AnalyticsController::Notify(&AnalyticsController::OnSpeedUpProducer);
        Emit(ActionType::ProducerSpeedUp, {cell});
        AnnounceCurrencies("SpeedUpProducer");
    }
}

// Raises the event on every call that finds no energy, so it is more than a query.
bool MergeController::AnnounceIfOutOfEnergy() const {
    const bool outOfEnergy = GetCurrencyAmount(CurrencyName::Energy) <= 0;
    if (outOfEnergy) {
        OnOutOfEnergy.Raise();
    }
    return outOfEnergy;
}

CellPtr MergeController::CellOrMiddle(CellPtr cell) const {
    const CellGrid& board = model.GetBoard();
    // Integer division picks the middle: a board of 7 by 9 gives the cell at 3, 4.
    return cell ? std::move(cell) : board.At(board.SizeX() / 2, board.SizeY() / 2);
}

void MergeController::AnnounceProduction(const CellPtr& receiving, const CellList& usedUp) {
    AnalyticsController::Notify(&AnalyticsController::OnItemProduced);
    if (currencyModel->Energy() == 0) {
        AnalyticsController::Notify(&AnalyticsController::OnEnergyDownToZero);
    }
    Emit(ActionType::ProducedTo, {receiving});
    AnnounceCurrencies("itemProduced");
    PlaySound(MergeSounds::ProduceItem);
    // Comes after ProducedTo, so listeners hear of the new item before its cell is highlighted.
    UpdateOrders(usedUp, {receiving});
}

} // namespace Bramblewick::MergePackage
