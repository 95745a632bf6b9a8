/*
 * Turns taps and drags into changes of the board. The first tap on an item selects its cell, and a
 * tap on the selected cell collects the item or produces from it. A drag is tried as a merge, then
 * a move, then a swap. Successful changes emit their action and hand the cells that lost or gained
 * an item to UpdateOrders, while selectedCell carries the selection from one touch to the next.
 */
#include "merge/model/MergeController.h"
#include "merge/model/analytics/AnalyticsController.h"

#include "engine/core/Lists.h"

namespace Bramblewick::MergePackage {

void MergeController::Select(int x, int y) {
    const CellPtr cell = model.GetCell(x, y);
    // Selecting the selected cell again emits nothing.
    if (cell && cell->Item() && !cell->MarkedForRemoval() && cell != selectedCell) {
        selectedCell = cell;
        Emit(ActionType::Selected, {cell});
    }
}

void MergeController::Unselect() {
    selectedCell = nullptr;
    Emit(ActionType::Unselected, {CellPtr()});
}

void MergeController::HandleTap(int x, int y) {
    const CellPtr cell = model.GetCell(x, y);
    if (!cell || !cell->Item() || cell->MarkedForRemoval()) {
        return;
    }
    // A locked cell gets no further than this branch, however often it is tapped, so its item can
    // be neither collected nor used to produce.
    if (cell != selectedCell || cell->IsLocked()) {
        selectedCell = cell;
        Emit(ActionType::Selected, {cell});
    } else if (cell->Item()->Config().IsCollectable) {
        // Tested before IsProducer, so an item that is both is collected.
        Collect(cell);
    } else if (cell->Item()->Config().IsProducer) {
        ProducerTouched(cell);
    }
}

void MergeController::Collect(const CellPtr& cell) {
    if (model.CollectItem(cell)) {
        Emit(ActionType::Collected, {cell});
        UpdateOrders({cell}, {});
        AnnounceCurrencies("collectFromBoard");
    }
}

bool MergeController::CanMerge(Vec2i from, Vec2i to) const {
    const CellPtr source = model.GetCell(from);
    const CellPtr target = model.GetCell(to);
    return source && target && model.CanMerge(*source, *target);
}

void MergeController::HandleDrag(Vec2i from, Vec2i to) {
    const CellPtr source = model.GetCell(from);
    const CellPtr target = model.GetCell(to);
    // Dropping an item on its own cell is not a drag and ends in MergedFailed, as does a position
    // without a cell, in which case the source sent may be null.
    const bool isDrag = source && target && source != target && source->HasPlayableItem();
    // Merging has to be tried before swapping, because two items that merge would also pass the
    // swap test if both are playable.
    if (isDrag && model.CanMerge(*source, *target)) {
        Merge(source, target);
    } else if (isDrag && target->IsFree()) {
        Move(source, target);
    } else if (isDrag && target->HasPlayableItem()) {
        Swap(source, target);
    } else {
        Emit(ActionType::MergedFailed, {source});
    }
}

void MergeController::Move(const CellPtr& source, const CellPtr& target) {
    // The item is placed before the source lets go of it, since it is read from there.
    target->PlaceItem(source->Item());
    source->RemoveItem();
    Emit(ActionType::Moved, {source, target});
    PlaySound(MergeSounds::MoveItem);
    UpdateOrders({source}, {target});
}

void MergeController::Swap(const CellPtr& source, const CellPtr& target) {
    // Keeps the dragged item, because the next line overwrites the source.
    const ItemPtr dragged = source->Item();
    source->PlaceItem(target->Item());
    target->PlaceItem(dragged);
    Emit(ActionType::Swapped, {source, target});
    // Both cells lost one item and gained another, so they are in both lists: the orders first
    // give up the cells and are then offered them with their new contents.
    UpdateOrders({source, target}, {source, target});
    PlaySound(MergeSounds::MoveItem);
}

void MergeController::Merge(const CellPtr& source, const CellPtr& target) {
    // The reward cell is null when the merge yields no extra item.
    const CellPtr rewardCell = model.MakeMerge(source, target);
    const CellList loosened = LoosenLocksAround(target);
    OnBoardUpdated.Raise({{ActionType::Merged, CellList{source, target}}, {ActionType::Unlocked, loosened}});

    CellList added{target};
    Lists::Append(added, loosened);
    if (rewardCell) {
        Emit(ActionType::ProducedTo, {rewardCell});
        added.push_back(rewardCell);
    }
    PlaySound(MergeSounds::Merge);
    if (_boardController) {
        _boardController->PlayMergeAnim(target->X(), target->Y());
    }
    // Both cells are removed because their old items are gone, and the target is added again with
    // the merged one. With one loosened neighbour and a reward, the added cells are target,
    // neighbour and reward.
    UpdateOrders({source, target}, added);
    AnalyticsController::Notify(&AnalyticsController::OnMergeDone);
    OnItemMerged().Raise();
}

// Works on the target itself and its four direct neighbours, not the diagonal ones, and returns
// the cells affected so that Merge can announce them and offer them to the orders.
CellList MergeController::LoosenLocksAround(const CellPtr& target) {
    CellList loosened;
    if (target->Condition().UnlockWith == UnlockCondition::Merge) {
        target->TryUnlock(UnlockCondition::Merge);
        loosened.push_back(target);
        AnalyticsController::Notify(&AnalyticsController::OnMergeToLocked);
    }
    for (const Vec2i step : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)}) {
        const CellPtr neighbour = model.GetCell(target->Position() + step);
        // At the board's edge a step can lead to a position without a cell, which is skipped.
        if (neighbour && neighbour->TryUnlock(UnlockCondition::NeighbourMerge)) {
            loosened.push_back(neighbour);
        }
    }
    std::vector<std::string> uncoveredKeys;
    for (const CellPtr& cell : loosened) {
        // A loosened cell may be empty, and then it has no key to report.
        if (cell->Item()) {
            uncoveredKeys.push_back(cell->Item()->Config().Key);
        }
    }
    itemsController->UpdateChainsEncounteredItems(uncoveredKeys);
    return loosened;
}

} // namespace Bramblewick::MergePackage
