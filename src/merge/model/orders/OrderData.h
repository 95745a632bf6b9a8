#pragma once

#include "merge/model/orders/WorldPersonLink.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Bramblewick::MergePackage {

class IWorldItem;

inline constexpr int NoWorldObject = -1;

/// One entry of an order: a single item that the board must hold. An order that wants two lists it twice.
struct OrderItem {
    std::string ItemId;
    /// No rule reads it.
    int Count = 0;
    /// The world item that this one reveals.
    int WorldObjectID = NoWorldObject;

    static void Describe(Fields<OrderItem>& fields);
};

enum class OrderRewardType { Currency = 0, Item = 1 };

struct OrderReward {
    OrderRewardType Type = OrderRewardType::Currency;
    /// A currency name or an item key.
    std::string RewardName;
    /// An order's item reward is one item, whatever this says.
    int RewardCount = 0;

    static void Describe(Fields<OrderReward>& fields);
};

struct OrderData {
    std::string Key;
    /// No rule reads it.
    std::vector<std::string> RequiredCompletedOrders;
    std::vector<OrderItem> Items;
    std::vector<OrderReward> Rewards;
    std::string PersonageIcon;
    /// Revealed after the world items of `Items`, and only when there are any.
    std::vector<int> ExtraWorldItemsID;
    /// Whether it was generated for the producers of the world map.
    bool WorldProducerOrder = false;
    WorldPersonLink WorldPerson;

    /// One entry for every id other than `NoWorldObject`, in order; null where the map has no such item.
    [[nodiscard]] std::vector<IWorldItem*> GetWorldItems() const;
    [[nodiscard]] std::vector<IWorldItem*> GetExtraWorldItems() const;

    static void Describe(Fields<OrderData>& fields);
};
using OrderDataPtr = std::shared_ptr<OrderData>;

/// The saved orders. Open ones are saved whole, so they need no look-up in the configuration.
struct OrdersState {
    std::vector<std::string> CompletedOrders;
    std::vector<OrderDataPtr> CurrentOrders;
    /// In UTC ticks.
    int64_t ClearBoarOrderRegeneration = 0;
    OrderDataPtr ClearBoardOrder;
    std::vector<OrderDataPtr> WorldOrders;

    static void Describe(Fields<OrdersState>& fields);
};

} // namespace Bramblewick::MergePackage
