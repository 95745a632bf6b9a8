#pragma once

#include "e2e/soak/Dice.h"
#include "engine/core/Lists.h"
#include "merge/model/MergeController.h"
#include "merge/model/surroundings/Surroundings.h"

namespace Bramblewick {

inline MergePackage::OrderList OpenOrders() {
    const MergePackage::MergeController& merge = MergePackage::Surroundings::HostedController();
    MergePackage::OrderList orders = merge.GetOrdersList();
    Lists::Append(orders, merge.GetWorldOrders());
    return orders;
}

/// Makes deliveries far more frequent than play alone does. The items take Energy and room like any others.
inline void GiveItemsOfAnOrder(Dice& dice) {
    MergePackage::MergeController& merge = MergePackage::Surroundings::HostedController();
    if (const MergePackage::OrderList orders = OpenOrders(); !orders.empty()) {
        for (const MergePackage::OrderItem& item : dice.Pick(orders)->GetData()->Items) {
            merge.CreateItem(nullptr, merge.ItemsController()->CreateItem(item.ItemId, nullptr, false));
        }
    }
}

} // namespace Bramblewick
