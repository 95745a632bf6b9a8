/*
 * Turns the board's saved state into JSON text and back. Reading parses the text, opens cells
 * whose lock is unknown and then accepts only a complete board. Data errors give the same empty
 * result as an empty text, so the caller has one case to handle.
 */
#include "merge/model/save/MergePlayerState.h"

#include "engine/data/JsonWriter.h"

namespace Bramblewick::MergePackage {

namespace {

/// Nothing could open such a cell, and the board has no picture for it.
void OpenCellsWithUnknownLocks(BoardState& board) {
    for (CellData& cell : board.Cells) {
        // A cell without a condition counts as locked by None and is opened. A cell that is
        // already open stays open, whatever its condition says.
        const UnlockCondition lock = cell.Condition ? cell.Condition->UnlockWith : UnlockCondition::None;
        cell.IsLocked = cell.IsLocked && lock >= UnlockCondition::LevelAchieved && lock <= UnlockCondition::Merge;
    }
}

/// The save is written at every board update, so the writer is told the types of its fields.
JsonWriter MakeSaveWriter() {
    // The list includes the types nested in optionals, pointers and vectors, so a new kind of
    // field in the save belongs here too.
    return JsonWriter(JsonForm::Save)
        .Learn<MergePlayerState, std::vector<int>, std::vector<std::string>, std::vector<ChainUnlockedLevel>>()
        .Learn<BoardState, std::vector<CellData>, std::shared_ptr<CellUnlockConditions>, UnlockCondition>()
        .Learn<std::shared_ptr<ProductionData>, ItemState>()
        .Learn<std::optional<InventoryData>, std::vector<std::optional<InventoryItem>>>()
        .Learn<std::optional<NonInventoryData>, std::vector<InventoryItem>>()
        .Learn<std::optional<OrdersState>, std::vector<OrderDataPtr>, OrderDataPtr>()
        .Learn<std::vector<OrderItem>, std::vector<OrderReward>, OrderRewardType>();
}

} // namespace

std::string MergePlayerState::ToText() const {
    // Built on the first call and then reused, so that frequent saves do not repeat the set-up.
    static const JsonWriter writer = MakeSaveWriter();
    return writer.Text(*this);
}

std::optional<MergePlayerState> MergePlayerState::FromText(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        auto state = FromJson<MergePlayerState>(text);
        OpenCellsWithUnknownLocks(state.BoardState);
        // The condition is evaluated before the state is moved out, so the check still sees the
        // whole board.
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
