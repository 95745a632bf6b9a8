#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"
#include "merge/view/board/CellViewGrid.h"

namespace Bramblewick::MergePackage {

class CellItemController;

/// Turns touches on the item views into taps and drags. Positions are local to the item layer, whose scale this
/// component's object must share.
class InputController : public Component {
public:
    /// Ahead of the item views, so that a dragged one follows within the same frame.
    static constexpr int ExecutionOrder = -1;

    Event<int, int> OnCellClicked;
    /// Where the item is.
    Event<Vec2> OnDragStart;
    /// In every frame of a drag: the item's home, and the position it is to follow.
    Event<Vec2, Vec2> OnDrag;
    /// The item's home, and where it was dropped. A drag that lost its touch drops the item at home.
    Event<Vec2, Vec2> OnDragEnd;
    /// The item's home. Raised in place of `OnDragEnd`.
    Event<Vec2> OnDragToInventory;

    void Initialise(const CellViewGrid& cells);
    [[nodiscard]] static bool IsPointerOverInventory(const PointerEvent& eventData);

    static void Describe(Fields<InputController>& fields);

protected:
    void OnUpdate() override;

private:
    static constexpr int NoTouch = -1;

    void OnDragStarted(CellItemController& view, const PointerEvent& eventData);
    void OnDragEnded(Vec2 from, const PointerEvent& eventData);
    void OnCellClick(CellItemController& view);
    void HandleDrag();
    void CancelHold();
    void ResetTouch();
    [[nodiscard]] Vec2 ToBoardUnits(Vec2 pixel) const;

    /// The squared distance that a touch must pass to become a drag.
    float moveThreshold = 1000;
    Vec2 offset{};
    bool dragStarted = false;
    bool dragAllowed = false;
    int currentTouchId = NoTouch;
    Ref<CellItemController> cell;
};

} // namespace Bramblewick::MergePackage
