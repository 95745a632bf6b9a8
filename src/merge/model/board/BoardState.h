#pragma once

#include "merge/model/items/ProductionData.h"

#include <memory>
#include <string>
#include <vector>

namespace Bramblewick::MergePackage {

enum class UnlockCondition {
    None = 0,
    LevelAchieved = 1,
    /// A merge beside the cell turns this lock into `Merge`.
    NeighbourMerge = 2,
    /// Opens when an equal item is merged onto the cell.
    Merge = 3,
};

struct CellUnlockConditions {
    /// Keeps its value once the cell has opened.
    UnlockCondition UnlockWith = UnlockCondition::None;
    int LevelRequired = 0;
    /// Only chooses the picture of the lock.
    bool NeighbourMergeV2 = false;

    static void Describe(Fields<CellUnlockConditions>& fields);
};

/// The saved form of a `Cell`. It shares its two records with the live cell and item.
struct CellData {
    std::shared_ptr<CellUnlockConditions> Condition;
    /// Empty for an empty cell.
    std::string ItemKey;
    std::shared_ptr<MergePackage::ProductionData> ProductionData;
    bool IsLocked = false;
    int X = 0;
    int Y = 0;
    bool MarkedForRemoval = false;

    static void Describe(Fields<CellData>& fields);
};

struct BoardState {
    int SizeX = 0;
    int SizeY = 0;
    /// Cell (x, y) is written at index x * SizeY + y, and read by its own position.
    std::vector<CellData> Cells;

    /// Whether there are cells, and every position of the grid has exactly one.
    [[nodiscard]] bool IsComplete() const;

    static void Describe(Fields<BoardState>& fields);
};

} // namespace Bramblewick::MergePackage
