/*
 * Ties the fields of a saved board, its cells and their lock conditions to the names they carry in
 * data, and checks that the cells of a state fill its grid.
 */
#include "merge/model/board/BoardState.h"

namespace Bramblewick::MergePackage {

void CellUnlockConditions::Describe(Fields<CellUnlockConditions>& fields) {
    fields.Add("UnlockWith", &CellUnlockConditions::UnlockWith)
        .Add("LevelRequired", &CellUnlockConditions::LevelRequired)
        .Add("NeighbourMergeV2", &CellUnlockConditions::NeighbourMergeV2);
}

void CellData::Describe(Fields<CellData>& fields) {
    fields.Add("Condition", &CellData::Condition)
        .Add("ItemKey", &CellData::ItemKey)
        .Add("ProductionData", &CellData::ProductionData)
        .Add("IsLocked", &CellData::IsLocked)
        .Add("X", &CellData::X)
        .Add("Y", &CellData::Y)
        .Add("MarkedForRemoval", &CellData::MarkedForRemoval);
}

bool BoardState::IsComplete() const {
    // The product is taken in 64 bits, so large sizes cannot overflow it. Once the count matches
    // the grid, finding no repeat and no stray position below also proves that no position is
    // missing.
    if (SizeX <= 0 || SizeY <= 0 || int64_t{SizeX} * SizeY != std::ssize(Cells)) {
        return false;
    }
    std::vector<bool> seen(Cells.size());
    for (const CellData& cell : Cells) {
        // The range tests come first because they keep the index inside `seen`. On a 2 by 3 board,
        // cell (1, 2) has index 1 * 3 + 2 = 5, the last of six.
        if (cell.X < 0 || cell.X >= SizeX || cell.Y < 0 || cell.Y >= SizeY || seen[cell.X * SizeY + cell.Y]) {
            return false;
        }
        seen[cell.X * SizeY + cell.Y] = true;
    }
    return true;
}

void BoardState::Describe(Fields<BoardState>& fields) {
    fields.Add("SizeX", &BoardState::SizeX).Add("SizeY", &BoardState::SizeY).Add("Cells", &BoardState::Cells);
}

} // namespace Bramblewick::MergePackage
