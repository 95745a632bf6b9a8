#include "merge/model/save/MergePlayerState.h"

#include "engine/data/Serialize.h"

namespace Bramblewick::MergePackage {

std::string MergePlayerState::ToText() const {
    return ToJson(*this, JsonForm::Save);
}

std::optional<MergePlayerState> MergePlayerState::FromText(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        auto state = FromJson<MergePlayerState>(text);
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
