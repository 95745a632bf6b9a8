#include "merge/model/save/MergePlayerState.h"

#include "engine/data/Serialize.h"

namespace Bramblewick::MergePackage {

namespace {

/// Nothing could open such a cell, and the board has no picture for it.
void OpenCellsWithUnknownLocks(BoardState& board) {
    for (CellData& cell : board.Cells) {
        const UnlockCondition lock = cell.Condition ? cell.Condition->UnlockWith : UnlockCondition::None;
        cell.IsLocked = cell.IsLocked && lock >= UnlockCondition::LevelAchieved && lock <= UnlockCondition::Merge;
    }
}

} // namespace

std::string MergePlayerState::ToText() const {
    return ToJson(*this, JsonForm::Save);
}

std::optional<MergePlayerState> MergePlayerState::FromText(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        auto state = FromJson<MergePlayerState>(text);
        OpenCellsWithUnknownLocks(state.BoardState);
        return state.BoardState.IsComplete() ? std::optional(std::move(state)) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

void MergePlayerState::Describe(Fields<MergePlayerState>& fields) {
    fields.Add("BoardState", &MergePlayerState::BoardState)
        .Add("UnlockedItems", &MergePlayerState::UnlockedItems)
        .Add("Inventory", &MergePlayerState::Inventory)
        .Add("NonInventory", &MergePlayerState::NonInventory)
        .Add("OrdersState", &MergePlayerState::OrdersState);
}

} // namespace Bramblewick::MergePackage
