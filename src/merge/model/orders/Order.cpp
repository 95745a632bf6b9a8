/*
 * Tracks which board cells can serve each entry of an order and picks the cells that a completion
 * would take. Adding or removing a cell changes the match lists first and rebuilds the pick only
 * if something changed.
 */
#include "merge/model/orders/Order.h"

#include "engine/core/Lists.h"

namespace Bramblewick::MergePackage {

Order::Order(OrderDataPtr orderData) : data(std::move(orderData)) {
    for (const OrderItem& item : data->Items) {
        _targetCells.push_back({.ItemId = item.ItemId});
    }
}

CellList Order::GetHighlightedCells() const {
    CellList highlighted;
    for (const OrderTargetCell& target : _targetCells) {
        for (const CellPtr& cell : target.Cells) {
            Lists::AppendOnce(highlighted, cell);
        }
    }
    return highlighted;
}

bool Order::AddCellToTarget(const CellPtr& cell) {
    if (!cell->HasPlayableItem()) {
        return false;
    }
    bool added = false;
    for (OrderTargetCell& target : _targetCells) {
        // `|=` evaluates its right side even after a match, so every entry for the same item gets
        // the cell.
        added |= target.ItemId == cell->Item()->Config().Key && Lists::AppendOnce(target.Cells, cell);
    }
    if (added) {
        UpdateCompletionCells();
    }
    return added;
}

bool Order::RemoveCellFromTarget(const CellPtr& cell) {
    bool removed = false;
    for (OrderTargetCell& target : _targetCells) {
        // Goes by the cell itself, not by its item, so it also works once the cell is empty.
        removed |= std::erase(target.Cells, cell) > 0;
    }
    if (removed) {
        UpdateCompletionCells();
    }
    return removed;
}

// Gives each entry its first cell that is not picked yet. Two entries for one item with cells A
// and B pick A, then B; with A alone the second gets none, and 1 pick for 2 entries does not
// complete the order.
void Order::UpdateCompletionCells() {
    _completionCells.clear();
    for (const OrderTargetCell& target : _targetCells) {
        for (const CellPtr& cell : target.Cells) {
            if (Lists::AppendOnce(_completionCells, cell)) {
                break;
            }
        }
    }
}

} // namespace Bramblewick::MergePackage
