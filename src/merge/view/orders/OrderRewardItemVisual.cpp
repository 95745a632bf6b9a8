/*
 * Registers the picture and the amount label of a reward view by name, and has no other behaviour.
 */
#include "merge/view/orders/OrderRewardItemVisual.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Bramblewick::MergePackage {

void OrderRewardItemVisual::Describe(Fields<OrderRewardItemVisual>& fields) {
    fields.Add("rewardImage", &OrderRewardItemVisual::rewardImage)
        .Add("rewardAmountText", &OrderRewardItemVisual::rewardAmountText);
}

} // namespace Bramblewick::MergePackage
