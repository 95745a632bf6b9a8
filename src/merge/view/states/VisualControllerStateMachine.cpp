/*
 * Turns a list of model changes into calls on short-lived state objects. Execute walks the entries
 * in their order; for each it has CreateState choose the class for the action, then calls OnEnter
 * and Execute on the result. The state before it gets OnExit first, so one state is left before
 * the next is made. A new action needs a case in CreateState, or its entry ends the update with an
 * exception.
 */
#include "merge/view/states/VisualControllerStateMachine.h"

#include "merge/model/MergeController.h"
#include "merge/view/VisualController.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/states/OrderCompletedState.h"
#include "merge/view/states/ProduceState.h"
#include "merge/view/states/VisualStates.h"

namespace Bramblewick::MergePackage {

VisualControllerStateMachine::VisualControllerStateMachine(VisualController& newVisualController,
                                                           BoardController& newBoardController,
                                                           MergeController& mergeController)
    : visualController(&newVisualController),
      boardController(&newBoardController),
      _mergeController(&mergeController) {}

void VisualControllerStateMachine::Execute(const BoardUpdate& updatedCells) const {
    // Held in a local, not a member, so a nested Execute called from within a state has its own
    // and leaves the outer one untouched.
    std::unique_ptr<IVisualState> state;
    for (const auto& [action, cells] : updatedCells) {
        if (state) {
            state->OnExit();
        }
        // An entry without a list is handed an empty one, which suits states that loop over their
        // cells, while those that read a fixed index throw. Entries already played stay played.
        state = CreateState(action, cells.value_or(CellList()));
        state->OnEnter();
        state->Execute();
    }
}

std::unique_ptr<IVisualState> VisualControllerStateMachine::CreateState(ActionType action,
                                                                        const CellList& cells) const {
    BoardController& board = *boardController;
    VisualController& controller = *visualController;
    switch (action) {
    case ActionType::Merged:
        return std::make_unique<MergeState>(board, cells, controller);
    case ActionType::Unlocked:
        return std::make_unique<UnlockState>(board, cells, controller);
    case ActionType::Moved:
    // A move is drawn by the same exchange as a swap: cell 0 is the source and cell 1 the target.
    case ActionType::Swapped:
        return std::make_unique<SwapState>(board, cells, controller);
    case ActionType::ProducedTo:
        return std::make_unique<ProduceState>(board, cells, controller, *_mergeController);
    case ActionType::ProduceFailed:
        // Listed although it draws nothing, because an action without a case would reach the throw
        // below.
        return std::make_unique<ProduceFailedState>();
    case ActionType::Collected:
        return std::make_unique<CollectState>(board, cells, controller);
    case ActionType::Sold:
        return std::make_unique<SellState>(board, cells, controller);
    case ActionType::Undo:
        return std::make_unique<UndoSellState>(board, cells, controller);
    case ActionType::Selected:
        // The index is read here, so an empty list throws before the state exists; in MergeState
        // or SwapState the same lack shows up only in Execute, after OnEnter.
        return std::make_unique<SelectState>(board, cells.at(0));
    case ActionType::Unselected:
        return std::make_unique<UnselectState>(board);
    case ActionType::MergedFailed:
        return std::make_unique<MergeFailState>(board, cells, controller);
    case ActionType::PutToInventoryFailed:
        return std::make_unique<PutToInventoryFailedState>(board, cells, controller);
    case ActionType::PutToInventorySuccess:
        return std::make_unique<PutToInventorySuccessState>(board, cells, controller);
    case ActionType::PutFromInventoryFailed:
        return std::make_unique<PutFromInventoryFailedState>();
    case ActionType::PutFromInventorySuccess:
        return std::make_unique<PutFromInventorySuccessState>(board, cells, controller);
    case ActionType::PutFromNonInventorySuccess:
        return std::make_unique<PutFromNonInventorySuccessState>(board, cells, controller);
    case ActionType::PutFromNonInventoryFailed:
        return std::make_unique<PutFromNonInventoryFailedState>();
    case ActionType::PutToNonInventorySuccess:
        return std::make_unique<PutToNonInventorySuccessState>();
    case ActionType::ProducerSpeedUp:
        return std::make_unique<ProducerSpeedUpState>(board, cells, controller);
    case ActionType::OrderCellHighlight:
        return std::make_unique<OrderCellHighlight>(board, cells, controller);
    case ActionType::OrderCellUnhighlight:
        return std::make_unique<OrderCellUnhighlight>(board, cells, controller);
    case ActionType::OrderCompleted:
        return std::make_unique<OrderCompletedState>(board, cells, controller, *_mergeController);
    case ActionType::ProducerRemoved:
        return std::make_unique<ProducerDeleteState>(board, cells, controller);
    }
    // Reached only by a value without a case. With no default label, compilers that check enum
    // switches can report a forgotten one.
    throw std::out_of_range("No visual state for action " + std::to_string(static_cast<int>(action)));
}

} // namespace Bramblewick::MergePackage
