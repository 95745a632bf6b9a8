/*
 * Follows one touch at a time from the press on an item to its release. A press only starts a
 * hold; `HandleDrag` checks it every frame and turns it into a drag once the touch has moved far
 * enough. A release, a lost touch or a press on another item ends the hold, and each of these ways
 * out goes through `ResetTouch`. Taps come in separately, through the views' click event.
 */
#include "merge/view/board/InputController.h"

#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "merge/view/cells/CellItemController.h"
#include "merge/view/inventory/ShowInventoryButton.h"

namespace Bramblewick::MergePackage {

void InputController::Describe(Fields<InputController>& fields) {
    fields.Add("moveThreshold", &InputController::moveThreshold);
}

void InputController::Initialise(const CellViewGrid& cells) {
    for (const auto& column : cells) {
        for (const auto& ground : column) {
            // Each ground must already have its item view, so this has to come after the board's
            // creation.
            const CellItemController& view = *ground->GetCellItem();
            view.OnTouchDown().Add(this, &InputController::OnDragStarted);
            view.OnTouchUp().Add(this, &InputController::OnDragEnded);
            view.OnClick().Add(this, &InputController::OnCellClick);
        }
    }
}

bool InputController::IsPointerOverInventory(const PointerEvent& eventData) {
    return std::ranges::any_of(EventSystem::HitsAt(eventData.Position), [](const PointerHit& hit) {
        return static_cast<bool>(hit.Object->Get<ShowInventoryButton>());
    });
}

void InputController::OnUpdate() {
    if (dragStarted) {
        HandleDrag();
    }
}

void InputController::OnDragStarted(CellItemController& view, const PointerEvent& eventData) {
    if (!view.CanBeMoved()) {
        return;
    }
    // A new press takes over from the old one, whose item is first sent home.
    if (dragStarted) {
        CancelHold();
    }
    cell = &view;
    // Where the touch holds the item. Subtracting it later keeps the item from jumping to the
    // finger: pressed at (130, 210) with the item at (100, 200), it is (30, 10).
    offset = ToBoardUnits(eventData.Position) - Vec2(view.Object().LocalPosition());
    dragStarted = true;
    currentTouchId = eventData.PointerId;
}

void InputController::HandleDrag() {
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, currentTouchId, &Touch::Id);
    if (touch == touches.end() || touch->IsOver() || !cell) {
        CancelHold();
        return;
    }
    const Vec2 position = cell->Object().LocalPosition();
    const Vec2 target = ToBoardUnits(touch->Position) - offset;
    if (!dragAllowed) {
        // Both sides are squared, which saves the root. At the default of 1000, a move of 30 units
        // (900) is still a hold and one of 32 (1024) starts the drag.
        if (const Vec2 movement = position - target; glm::dot(movement, movement) <= moveThreshold) {
            return;
        }
        OnDragStart.Raise(position);
        dragAllowed = true;
    }
    cell->FollowInput(target);
    cell->ShowOutline(true);
    OnDrag.Raise(cell->GetDefaultPosition(), target);
}

void InputController::OnDragEnded(Vec2 from, const PointerEvent& eventData) {
    // Other fingers may lift without ending this hold.
    if (eventData.PointerId != currentTouchId) {
        return;
    }
    if (dragAllowed && IsPointerOverInventory(eventData)) {
        OnDragToInventory.Raise(from);
    } else if (dragAllowed) {
        OnDragEnd.Raise(from, ToBoardUnits(eventData.Position) - offset);
    }
    // Also reached by a hold that never became a drag, which raises neither event.
    ResetTouch();
}

void InputController::OnCellClick(CellItemController& view) {
    if (!view.IsMoving()) {
        OnCellClicked.Raise(view.GetCellIndices().x, view.GetCellIndices().y);
    }
}

void InputController::CancelHold() {
    if (cell) {
        const Vec2 home = cell->GetDefaultPosition();
        // Equal positions mean that the item goes back. This is raised even if the drag had not
        // begun yet.
        OnDragEnd.Raise(home, home);
    }
    ResetTouch();
}

void InputController::ResetTouch() {
    if (const auto held = std::exchange(cell, nullptr)) {
        held->ShowOutline(false);
    }
    offset = {};
    currentTouchId = NoTouch;
    dragStarted = false;
    dragAllowed = false;
}

Vec2 InputController::ToBoardUnits(Vec2 pixel) const {
    // Only scales and does not shift the origin. That is enough, because the same constant shift
    // is contained in `offset` and cancels out.
    return pixel / Vec2(Object().WorldScale());
}

} // namespace Bramblewick::MergePackage
