#pragma once

#include "engine/core/Ref.h"
#include "merge/model/board/Cell.h"
#include "merge/view/states/IVisualState.h"

namespace Bramblewick::MergePackage {

class BoardController;
class CellBackgroundController;
class CellItemController;
class VisualController;

/// Base of the states that work on the views of their entry's cells. Null cells are skipped, and so is every cell while
/// the board has no views.
class CellsState : public IVisualState {
public:
    CellsState(BoardController& board, CellList entryCells, VisualController& controller)
        : boardController(board), cells(std::move(entryCells)), visualController(controller) {}

protected:
    struct ShownCell {
        CellPtr Model;
        Ref<CellBackgroundController> Ground;
        Ref<CellItemController> View;

        /// Makes the item view show what the cell holds now.
        void Redraw() const;
    };

    [[nodiscard]] std::optional<ShownCell> Find(const CellPtr& cell) const;
    [[nodiscard]] std::vector<ShownCell> ShownCells() const;
    void RedrawItems() const;
    void RedrawGroundAndItems() const;

    BoardController& boardController;
    CellList cells;
    VisualController& visualController;
};

} // namespace Bramblewick::MergePackage
