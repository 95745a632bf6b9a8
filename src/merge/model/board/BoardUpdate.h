#pragma once

#include "engine/data/EnumTable.h"
#include "merge/model/board/Cell.h"

#include <array>
#include <optional>
#include <vector>

namespace Bramblewick::MergePackage {

/// The kinds of board update. Unless noted, an entry lists the one cell concerned.
enum class ActionType {
    /// Source, target.
    Merged = 0,
    /// The cells whose lock changed; may be empty.
    Unlocked = 1,
    /// Source, target.
    Moved = 2,
    ProducedTo = 3,
    /// The producer's cell, or where the search for a free cell started.
    ProduceFailed = 4,
    Collected = 5,
    Sold = 6,
    Undo = 7,
    /// Source, target.
    Swapped = 8,
    Selected = 9,
    /// One null cell, or the cell of a used-up producer or an undone sale.
    Unselected = 10,
    /// The source; a null cell when that is off the board.
    MergedFailed = 11,
    /// A null cell when it is off the board.
    PutToInventoryFailed = 12,
    PutToInventorySuccess = 13,
    /// An empty list.
    PutFromInventoryFailed = 14,
    PutFromInventorySuccess = 15,
    PutFromNonInventorySuccess = 16,
    /// One null cell.
    PutFromNonInventoryFailed = 17,
    /// No list at all.
    PutToNonInventorySuccess = 18,
    ProducerSpeedUp = 19,
    /// The cells that an open order wants now; may be empty.
    OrderCellHighlight = 20,
    /// The cells that are no longer wanted; may be empty.
    OrderCellUnhighlight = 21,
    /// The completion cells of the order.
    OrderCompleted = 22,
    ProducerRemoved = 23,
};
EnumTable DescribeEnum(ActionType);

struct BoardUpdateEntry {
    ActionType Action;
    /// The model's live cells.
    std::optional<CellList> Cells;
};

/// What one step of an action changed. Entries are played in order, and each kind occurs once.
using BoardUpdate = std::vector<BoardUpdateEntry>;

/// The cell to drag and the cell to drop it on, or none.
using MergeHint = std::optional<std::array<CellPtr, 2>>;

} // namespace Bramblewick::MergePackage
