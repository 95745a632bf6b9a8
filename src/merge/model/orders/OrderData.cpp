/*
 * Names the fields of orders and of their saved state, and turns the world ids of an order into
 * the items on the map. Both look-ups share `FindWorldItems`, and their callers have to expect
 * null entries.
 */
#include "merge/model/orders/OrderData.h"

#include "merge/model/surroundings/Surroundings.h"

namespace Bramblewick::MergePackage {

namespace {

// A template because the ids come either from a vector or from a view over the order's entries.
// With ids 4, -1 and 9, where the map has no 9, the result is item 4 and a null.
template <class Ids>
std::vector<IWorldItem*> FindWorldItems(const Ids& ids) {
    std::vector<IWorldItem*> items;
    for (const int id : ids) {
        if (id != NoWorldObject) {
            items.push_back(Surroundings::FindWorldItem(id));
        }
    }
    return items;
}

} // namespace

void OrderItem::Describe(Fields<OrderItem>& fields) {
    fields.Add("ItemId", &OrderItem::ItemId)
        .Add("Count", &OrderItem::Count)
        .Add("WorldObjectID", &OrderItem::WorldObjectID);
}

void OrderReward::Describe(Fields<OrderReward>& fields) {
    fields.Add("Type", &OrderReward::Type)
        .Add("RewardName", &OrderReward::RewardName)
        .Add("RewardCount", &OrderReward::RewardCount);
}

// Entries without a world object leave no gap, so positions in the result need not line up with
// `Items`.
std::vector<IWorldItem*> OrderData::GetWorldItems() const {
    return FindWorldItems(std::views::transform(Items, &OrderItem::WorldObjectID));
}

std::vector<IWorldItem*> OrderData::GetExtraWorldItems() const {
    return FindWorldItems(ExtraWorldItemsID);
}

// `WorldPerson` is among the fields, so the person that `OrderModel` gives to a world order goes
// into the saved state with the order.
void OrderData::Describe(Fields<OrderData>& fields) {
    fields.Add("Key", &OrderData::Key)
        .Add("RequiredCompletedOrders", &OrderData::RequiredCompletedOrders)
        .Add("Items", &OrderData::Items)
        .Add("Rewards", &OrderData::Rewards)
        .Add("PersonageIcon", &OrderData::PersonageIcon)
        .Add("ExtraWorldItemsID", &OrderData::ExtraWorldItemsID)
        .Add("WorldProducerOrder", &OrderData::WorldProducerOrder)
        .Add("WorldPerson", &OrderData::WorldPerson);
}

void OrdersState::Describe(Fields<OrdersState>& fields) {
    fields.Add("CompletedOrders", &OrdersState::CompletedOrders)
        .Add("CurrentOrders", &OrdersState::CurrentOrders)
        .Add("ClearBoarOrderRegeneration", &OrdersState::ClearBoarOrderRegeneration)
        .Add("ClearBoardOrder", &OrdersState::ClearBoardOrder)
        .Add("WorldOrders", &OrdersState::WorldOrders);
}

} // namespace Bramblewick::MergePackage
