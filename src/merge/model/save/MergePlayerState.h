#pragma once

#include "merge/model/board/BoardState.h"
#include "merge/model/inventory/InventoryData.h"
#include "merge/model/items/PlayerMergeChain.h"
#include "merge/model/orders/OrderData.h"

#include <optional>
#include <string>

namespace Bramblewick::MergePackage {

/// Everything about the board that outlives a play run. The owner of an absent member starts from its configuration.
struct MergePlayerState {
    /// Where the host keeps the save text.
    static constexpr const char* PreferenceKey = "BoardState";

    MergePackage::BoardState BoardState;
    std::vector<ChainUnlockedLevel> UnlockedItems;
    std::optional<InventoryData> Inventory;
    std::optional<NonInventoryData> NonInventory;
    std::optional<MergePackage::OrdersState> OrdersState;

    /// The save text: compact JSON in which every member is present and none is null.
    [[nodiscard]] std::string ToText() const;
    /// None when the text is empty, is no such record, or does not describe a complete board.
    /// A cell that is locked by none of the three locks is opened.
    static std::optional<MergePlayerState> FromText(const std::string& text);

    static void Describe(Fields<MergePlayerState>& fields);
};

} // namespace Bramblewick::MergePackage
