/*
 * Combines the wish for a highlight with the item's state and tells the visual only when the
 * result changes. While the wish stands, every update checks again, because a move or a drag can
 * begin or end without a call to Highlight.
 */
#include "merge/view/cells/CellOrderHighlightController.h"

#include "merge/view/cells/CellItemController.h"
#include "merge/view/cells/CellItemVisual.h"

namespace Bramblewick::MergePackage {

void CellOrderHighlightController::Initialise(CellItemController& controller, CellItemVisual& visual) {
    cellItemController = &controller;
    cellVisual = &visual;
}

void CellOrderHighlightController::Highlight(bool wanted) {
    highlight = wanted;
    Evaluate();
}

void CellOrderHighlightController::OnUpdate() {
    if (highlight) {
        Evaluate();
    }
}

void CellOrderHighlightController::Evaluate() {
    const bool show = highlight && !cellItemController->IsMoving() && cellItemController->CanBeMoved() && !dragging;
    if (show != std::exchange(highlightingOnPreviousFrame, show)) {
        cellVisual->HighlightCellForOrder(show);
    }
}

} // namespace Bramblewick::MergePackage
