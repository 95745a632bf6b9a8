/*
 * Declares a component that keeps one item view as the selected one, with an image and the flags
 * for its late per-frame update. Select is given a cell and the board, not a view. The two static
 * events carry no arguments, so a listener that needs the view has to ask GetSelectedCell.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/board/Cell.h"
#include "merge/model/config/BoardConfig.h"
#include "merge/model/config/ISpriteProvider.h"

namespace Bramblewick {
class Image;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

class BoardController;
class CellItemController;

/// The frame around the selected item. It hides while that item moves.
class SelectController : public Component {
public:
    static Event<>& OnCellSelected();
    static Event<>& OnCellUnselected();

    void Initialise(float dimensions, const BoardVisualData& boardVisualData, const ISpriteProvider& spriteManager);
    void Select(const BoardController& boardController, const Cell& cell);
    void UnSelect();
    // Returns the member itself, so a reference held by the caller changes with the selection.
    [[nodiscard]] const Ref<CellItemController>& GetSelectedCell() const { return selectedCell; }

    static void Describe(Fields<SelectController>& fields);

protected:
    void OnLateUpdate() override;

private:
    Ref<Image> visual;
    Ref<CellItemController> selectedCell;
    bool targetAssigned = false;
    bool visibleOnPreviousFrame = false;
    Vec3 hiddenPosition{-1000, -1000, 0};
};

} // namespace Bramblewick::MergePackage
