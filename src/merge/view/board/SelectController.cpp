/*
 * Moves a single frame onto the selected item and keeps it there. `Select` and `UnSelect` change
 * the target and announce it through events shared by way of a service; `OnLateUpdate` then
 * follows the target each frame. With no target the frame is parked at `hiddenPosition`.
 */
#include "merge/view/board/SelectController.h"

#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/cells/CellItemController.h"

namespace Bramblewick::MergePackage {

namespace {

struct SelectionEvents {
    Event<> Selected;
    Event<> Unselected;
};

} // namespace

void SelectController::Describe(Fields<SelectController>& fields) {
    fields.Add("visual", &SelectController::visual).Add("hiddenPosition", &SelectController::hiddenPosition);
}

Event<>& SelectController::OnCellSelected() {
    return Service<SelectionEvents>().Selected;
}

Event<>& SelectController::OnCellUnselected() {
    return Service<SelectionEvents>().Unselected;
}

void SelectController::Initialise(float dimensions, const BoardVisualData& boardVisualData,
                                  const ISpriteProvider& spriteManager) {
    visual->SetSprite(spriteManager.GetSprite(boardVisualData.SelectionTileName));
    Object().SetLocalPosition(hiddenPosition);
    Object().SetSizeDelta(Vec2(dimensions));
}

void SelectController::Select(const BoardController& boardController, const Cell& cell) {
    const auto view = boardController.GetCellItemController(cell.X(), cell.Y());
    // Without a view at that cell the earlier selection stays and no event is raised.
    if (!view) {
        return;
    }
    selectedCell = view;
    targetAssigned = true;
    // World positions are used because the frame and the item have different parents.
    Object().SetWorldPosition(view->Object().WorldPosition());
    OnCellSelected().Raise();
}

void SelectController::UnSelect() {
    targetAssigned = false;
    Object().SetLocalPosition(hiddenPosition);
    selectedCell = nullptr;
    OnCellUnselected().Raise();
}

void SelectController::OnLateUpdate() {
    // Guards the use of `selectedCell` below, which is null after `UnSelect`.
    if (!targetAssigned) {
        return;
    }
    Object().SetWorldPosition(selectedCell->Object().WorldPosition());
    const bool visible = !selectedCell->IsMoving();
    // Touches the image only on a change: the frame vanishes when the item starts to move and
    // returns once it rests.
    if (visible != std::exchange(visibleOnPreviousFrame, visible)) {
        visual->SetEnabled(visible);
    }
}

} // namespace Bramblewick::MergePackage
