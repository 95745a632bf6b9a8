/*
 * Declares the short-lived objects that each draw one kind of board change. Most share CellsState,
 * whose inherited constructor takes the board, the entry's cells and the visual controller, and
 * differ only in Execute. The two selection states hold just what they need, and the outcomes
 * without a drawing share an empty Execute.
 */
#pragma once

#include "merge/model/board/Cell.h"
#include "merge/view/states/CellsState.h"
#include "merge/view/states/IVisualState.h"

namespace Bramblewick::MergePackage {

class BoardController;

/// The dragged item slides onto the target, and both pop.
class MergeState final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

/// Two cells exchange their item views. A move is a swap with an empty cell.
class SwapState final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

// Sends each item back to its default position and selects its cell.
class MergeFailState final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

class UnlockState final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

class CollectState final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

// Unlike CollectState it redraws the ground as well; both then clear the selection.
class SellState final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

// Needs at least one cell: the first is selected again once the items are redrawn.
class UndoSellState final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

class ProducerDeleteState final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

// Only passes each view its cell again; it starts no movement and leaves the selection alone.
class ProducerSpeedUpState final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

class PutToInventorySuccessState final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

class PutToInventoryFailedState final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

// Redraws each item before sending it to its default position; PutFromNonInventorySuccessState
// redraws without the move.
class PutFromInventorySuccessState final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

class PutFromNonInventorySuccessState final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

class OrderCellHighlight final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

class OrderCellUnhighlight final : public CellsState {
public:
    using CellsState::CellsState;
    void Execute() override;
};

// Needs no lookup of views, so it takes a single cell, which may be null; then, or without a
// select frame, nothing happens.
class SelectState final : public IVisualState {
public:
    SelectState(BoardController& board, CellPtr selected) : boardController(board), cell(std::move(selected)) {}
    void Execute() override;

private:
    // Borrowed, so the board must outlive the state.
    BoardController& boardController;
    CellPtr cell;
};

class UnselectState final : public IVisualState {
public:
    explicit UnselectState(BoardController& board) : boardController(board) {}
    void Execute() override;

private:
    BoardController& boardController;
};

/// Base of the outcomes that leave the board as it is.
class UnchangedState : public IVisualState {
public:
    void Execute() override {}
};

class ProduceFailedState final : public UnchangedState {};
class PutFromInventoryFailedState final : public UnchangedState {};
class PutFromNonInventoryFailedState final : public UnchangedState {};
class PutToNonInventorySuccessState final : public UnchangedState {};

} // namespace Bramblewick::MergePackage
