/*
 * Starts the flight of freshly produced items from their point of origin to their cells. Execute
 * starts one Spawn routine on each shown cell's view and returns without waiting for the flights.
 * The ground from SelectedGround takes precedence; the point from OriginOffTheBoard counts only
 * when there is none, and the item's own cell is the last resort.
 */
#include "merge/view/states/ProduceState.h"

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "merge/model/MergeController.h"
#include "merge/model/board/Cell.h"
#include "merge/model/surroundings/IAreaProgress.h"
#include "merge/model/surroundings/IWorldMap.h"
#include "merge/view/VisualController.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/board/SelectController.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "merge/view/cells/CellItemController.h"
#include "merge/view/cells/ScreenPoint.h"
#include "merge/view/states/CellsState.h"

namespace Bramblewick::MergePackage {

namespace {

/// Starts at `ground` if there is one, and otherwise at the screen point.
Routine Spawn(Ref<CellItemController> view, Ref<CellBackgroundController> ground, Vec3 screenPoint) {
    try {
        co_await Until([view] { return view->CanBeMoved(); });
    } catch (const std::exception& failure) {
        // A failed wait is logged, and the flight goes ahead all the same.
        Log::Error(failure.what());
    }
    // A swap during the wait takes the item, and this view with it, to another cell.
    const CellPtr cell = view->GetCell();
    // The jump to the origin comes before the move, so that the flight begins there.
    view->Object().SetWorldPosition(ground ? ground->Object().WorldPosition() : screenPoint);
    view->UpdateCell(cell);
    if (ground) {
        view->MoveCurvedTowardsDefaultPosition();
    } else {
        view->MoveTowardsDefaultPositionWorldProducer();
    }
    view->UpdateCellVisual(cell, false, false);
}

} // namespace

void ProduceState::Execute() {
    const auto ground = SelectedGround();
    for (const ShownCell& cell : ShownCells()) {
        const Vec3 screenPoint = OriginOffTheBoard().value_or(cell.Ground->Object().WorldPosition());
        // The routine gets copies of its arguments, since it can still be waiting after this state
        // is destroyed.
        cell.View->StartRoutine(Spawn(cell.View, ground, screenPoint));
    }
}

Ref<CellBackgroundController> ProduceState::SelectedGround() const {
    const auto& frame = boardController.GetSelectController();
    // Null, both without a select frame and without a selected cell, makes Spawn use the screen
    // point and the move for world producers.
    if (!frame || !frame->GetSelectedCell()) {
        return nullptr;
    }
    const Vec2i position = frame->GetSelectedCell()->GetCellIndices();
    return boardController.GetCellAt(position.x, position.y);
}

std::optional<Vec3> ProduceState::OriginOffTheBoard() const {
    if (const IWorldProducer* producer = _mergeController.LastWorldProducerInteracted()) {
        return ScreenPointOf(producer->ProductionOrigin());
    }
    if (const IAreaProgress* areaProgress = _mergeController.AreaProgress()) {
        return areaProgress->RewardImagePosition();
    }
    return std::nullopt;
}

} // namespace Bramblewick::MergePackage
