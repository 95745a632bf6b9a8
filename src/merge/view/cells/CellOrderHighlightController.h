#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Bramblewick::MergePackage {

class CellItemController;
class CellItemVisual;

/// Shows the frame of an item that an order wants, but only while the item rests on an unlocked cell.
class CellOrderHighlightController : public Component {
public:
    void Initialise(CellItemController& controller, CellItemVisual& visual);
    void Highlight(bool wanted);
    void DragStart() { dragging = true; }
    void DragEnd() { dragging = false; }

protected:
    void OnUpdate() override;

private:
    void Evaluate();

    Ref<CellItemController> cellItemController;
    Ref<CellItemVisual> cellVisual;
    bool highlight = false;
    bool highlightingOnPreviousFrame = false;
    bool dragging = false;
};

} // namespace Bramblewick::MergePackage
