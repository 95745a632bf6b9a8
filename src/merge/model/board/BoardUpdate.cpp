/*
 * Gives each action type its text name.
 */
#include "merge/model/board/BoardUpdate.h"

namespace Bramblewick::MergePackage {

EnumTable DescribeEnum(ActionType) {
    // The names stand in the order of the enumerator values, which run from 0 to 23 without a gap:
    // "Sold" is at index 6, the value of `Sold`. A type added in the middle needs its name at the
    // same place.
    return {"Merged",
            "Unlocked",
            "Moved",
            "ProducedTo",
            "ProduceFailed",
            "Collected",
            "Sold",
            "Undo",
            "Swapped",
            "Selected",
            "Unselected",
            "MergedFailed",
            "PutToInventoryFailed",
            "PutToInventorySuccess",
            "PutFromInventoryFailed",
            "PutFromInventorySuccess",
            "PutFromNonInventorySuccess",
            "PutFromNonInventoryFailed",
            "PutToNonInventorySuccess",
            "ProducerSpeedUp",
            "OrderCellHighlight",
            "OrderCellUnhighlight",
            "OrderCompleted",
            "ProducerRemoved"};
}

} // namespace Bramblewick::MergePackage
