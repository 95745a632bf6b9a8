/*
 * Carries out the board's visual changes, one Execute per kind of outcome. Most states work on
 * cells paired with their views, through Find for a fixed position or ShownCells for a loop. Those
 * that also change the selection do so through the visual controller, after they have updated or
 * moved the items. SelectState and UnselectState talk to the select frame directly.
 */
#include "merge/view/states/VisualStates.h"

#include "merge/view/VisualController.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/board/SelectController.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "merge/view/cells/CellItemController.h"
#include "merge/view/states/CellsState.h"

namespace Bramblewick::MergePackage {

void MergeState::Execute() {
    // Cell 0 is the dragged one and cell 1 the target, and a shorter list throws. If Find yields
    // nothing for either, nothing is drawn and the selection stays.
    const auto source = Find(cells.at(0));
    const auto target = Find(cells.at(1));
    if (!source || !target) {
        return;
    }
    target->View->UpdateCell(target->Model);
    target->View->UpdateCellVisual(target->Model, true, false);
    target->View->PlayMergeOutAnim();

    source->View->UpdateCell(source->Model);
    source->View->MoveTowardsPosition(target->View->GetDefaultPosition());
    source->View->UpdateCellVisual(source->Model, true, true);
    source->View->PlayMergeInAnim();

    visualController.SelectCell(*target->Model);
}

void SwapState::Execute() {
    const auto source = Find(cells.at(0));
    const auto target = Find(cells.at(1));
    if (!source || !target) {
        return;
    }
    // Both homes are read before the first send, which overwrites a default position. With homes A
    // and B, the source view gets B; read afterwards, its home would be B too, and the target view
    // would be sent to B instead of A.
    const Vec3 sourceHome = source->View->GetDefaultPosition();
    const Vec3 targetHome = target->View->GetDefaultPosition();
    const auto send = [](const Ref<CellItemController>& view, const ShownCell& to, Vec3 home) {
        view->UpdateCell(to.Model);
        view->UpdateCellDefaultPosition(home);
        view->MoveToDefaultPosition();
        // The ground must learn of its new view as well, or it would keep the one that has left.
        to.Ground->SetCellItem(view);
    };
    send(source->View, *target, targetHome);
    send(target->View, *source, sourceHome);
    visualController.SelectCell(*target->Model);
}

void MergeFailState::Execute() {
    for (const ShownCell& cell : ShownCells()) {
        cell.View->MoveToDefaultPosition();
        // With several cells, the last one is selected last.
        visualController.SelectCell(*cell.Model);
    }
}

void UnlockState::Execute() {
    RedrawGroundAndItems();
}

void CollectState::Execute() {
    RedrawItems();
    visualController.UnselectCell();
}

void SellState::Execute() {
    RedrawGroundAndItems();
    visualController.UnselectCell();
}

void UndoSellState::Execute() {
    RedrawItems();
    // An empty list throws here, after the redraw; a null entry only skips the selection.
    if (const CellPtr& restored = cells.at(0)) {
        visualController.SelectCell(*restored);
    }
}

void ProducerDeleteState::Execute() {
    RedrawItems();
}

void ProducerSpeedUpState::Execute() {
    for (const ShownCell& cell : ShownCells()) {
        cell.View->UpdateCell(cell.Model);
    }
}

void PutToInventorySuccessState::Execute() {
    RedrawItems();
    visualController.UnselectCell();
}

void PutToInventoryFailedState::Execute() {
    for (const ShownCell& cell : ShownCells()) {
        cell.View->MoveToDefaultPosition();
    }
}

void PutFromInventorySuccessState::Execute() {
    for (const ShownCell& cell : ShownCells()) {
        cell.Redraw();
        cell.View->MoveToDefaultPosition();
    }
}

void PutFromNonInventorySuccessState::Execute() {
    RedrawItems();
}

void OrderCellHighlight::Execute() {
    for (const ShownCell& cell : ShownCells()) {
        cell.View->OrderHighlight(true);
    }
}

void OrderCellUnhighlight::Execute() {
    for (const ShownCell& cell : ShownCells()) {
        cell.View->OrderHighlight(false);
    }
}

void SelectState::Execute() {
    if (const auto& frame = boardController.GetSelectController(); frame && cell) {
        frame->Select(boardController, *cell);
    }
}

void UnselectState::Execute() {
    if (const auto& frame = boardController.GetSelectController()) {
        frame->UnSelect();
    }
}

} // namespace Bramblewick::MergePackage
