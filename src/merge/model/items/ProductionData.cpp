/*
 * Pairs each field of a producer's progress with its text name, which starts in lower case, unlike
 * those of the item configuration.
 */
#include "merge/model/items/ProductionData.h"

namespace Bramblewick::MergePackage {

void ProductionData::Describe(Fields<ProductionData>& fields) {
    fields.Add("itemsList", &ProductionData::itemsList)
        .Add("nextRechargeTimestamp", &ProductionData::nextRechargeTimestamp)
        .Add("rechargeIteration", &ProductionData::rechargeIteration)
        .Add("itemState", &ProductionData::itemState);
}

} // namespace Bramblewick::MergePackage
