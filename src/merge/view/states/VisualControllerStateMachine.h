#pragma once

#include "engine/core/Ref.h"
#include "merge/model/board/BoardUpdate.h"
#include "merge/view/states/IVisualState.h"

namespace Bramblewick::MergePackage {

class BoardController;
class MergeController;
class VisualController;

/// Plays the model's board updates on the board's views, one visual state for each entry.
class VisualControllerStateMachine {
public:
    VisualControllerStateMachine(VisualController& newVisualController, BoardController& newBoardController,
                                 MergeController& mergeController);

    /// A state may cause a further update, which is played in full before that state goes on.
    /// Throws `std::out_of_range` for an unknown action, and for an entry that lacks cells its state needs.
    void Execute(const BoardUpdate& updatedCells) const;

private:
    [[nodiscard]] std::unique_ptr<IVisualState> CreateState(ActionType action, const CellList& cells) const;

    Ref<VisualController> visualController;
    Ref<BoardController> boardController;
    Ref<MergeController> _mergeController;
};

} // namespace Bramblewick::MergePackage
