/*
 * Turns pointer callbacks on an item view into events. A press is reported only if the view can be
 * moved, and then blocks further presses until a release, which is reported even when no press
 * was.
 */
#include "merge/view/cells/CellInput.h"

#include "merge/view/cells/CellItemController.h"

namespace Bramblewick::MergePackage {

void CellInput::Initialise(CellItemController& controller) {
    cellItemController = &controller;
}

void CellInput::OnPointerDown(const PointerEvent& event) {
    if (!inputDisabled && cellItemController->CanBeMoved()) {
        // Set before the event, so a press that arrives while listeners run is already refused.
        inputDisabled = true;
        OnTouchDown.Raise(*cellItemController, event);
    }
}

void CellInput::OnPointerUp(const PointerEvent& event) {
    inputDisabled = false;
    OnTouchUp.Raise(cellItemController->GetDefaultPosition(), event);
}

void CellInput::OnPointerClick(const PointerEvent&) {
    OnClick.Raise(*cellItemController);
}

} // namespace Bramblewick::MergePackage
