#pragma once

#include "merge/model/board/Cell.h"
#include "merge/model/orders/Order.h"
#include "merge/view/states/CellsState.h"

namespace Bramblewick::MergePackage {

class BoardController;
class MergeController;
class VisualController;

/// An order's items fly off the board one after another, each to its world item, or else to the order's person, or else
/// to the coin display. A cell is emptied when its item arrives.
class OrderCompletedState final : public CellsState {
public:
    OrderCompletedState(BoardController& board, CellList entryCells, VisualController& controller,
                        MergeController& mergeController)
        : CellsState(board, std::move(entryCells), controller), _mergeController(mergeController) {}

    void Execute() override;

private:
    [[nodiscard]] OrderPtr DeliveredOrder() const;

    MergeController& _mergeController;
};

} // namespace Bramblewick::MergePackage
