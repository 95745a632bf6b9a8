/*
 * Matches the cells of a board update with their views and redraws them from the model. Views are
 * looked up on each call and not stored between calls.
 */
#include "merge/view/states/CellsState.h"

#include "merge/view/VisualController.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "merge/view/cells/CellItemController.h"

namespace Bramblewick::MergePackage {

void CellsState::ShownCell::Redraw() const {
    View->UpdateCell(Model);
    View->UpdateCellVisual(Model, false, false);
}

std::optional<CellsState::ShownCell> CellsState::Find(const CellPtr& cell) const {
    // A null cell and a position without a view both end as a null ground, so one test covers
    // them.
    const auto ground = cell ? boardController.GetCellAt(cell->X(), cell->Y()) : nullptr;
    if (!ground) {
        return std::nullopt;
    }
    return ShownCell{cell, ground, ground->GetCellItem()};
}

// Keeps the order of the cells but drops those not found: A, null, B gives A, B. Positions in the
// result may therefore differ from those in the entry.
std::vector<CellsState::ShownCell> CellsState::ShownCells() const {
    std::vector<ShownCell> shown;
    for (const CellPtr& cell : cells) {
        if (auto found = Find(cell)) {
            shown.push_back(std::move(*found));
        }
    }
    return shown;
}

void CellsState::RedrawItems() const {
    for (const ShownCell& cell : ShownCells()) {
        cell.Redraw();
    }
}

void CellsState::RedrawGroundAndItems() const {
    for (const ShownCell& cell : ShownCells()) {
        cell.Ground->UpdateCellBackground(*cell.Model);
        cell.Redraw();
    }
}

} // namespace Bramblewick::MergePackage
