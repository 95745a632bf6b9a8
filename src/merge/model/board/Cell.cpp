/*
 * Changes the item and the lock of one square, and converts the square to and from its saved form.
 * Both forms point to the same condition record, so a later step of the lock also shows in a
 * `CellData` taken earlier.
 */
#include "merge/model/board/Cell.h"

#include "merge/model/items/ItemsController.h"

namespace Bramblewick::MergePackage {

Cell::Cell(std::shared_ptr<ItemsController> itemsCtrl) : itemsController(std::move(itemsCtrl)) {}

void Cell::RemoveItem() {
    _item = nullptr;
    _markedForRemoval = false;
}

bool Cell::TryUnlock(UnlockCondition condition, int level) {
    if (!_isLocked || condition != _condition->UnlockWith) {
        return false;
    }
    switch (condition) {
    case UnlockCondition::Merge:
        _isLocked = false;
        return true;
    case UnlockCondition::NeighbourMerge:
        // The cell stays locked: this step only changes the kind of lock, and a later call with
        // `Merge` opens it.
        _condition->UnlockWith = UnlockCondition::Merge;
        return true;
    case UnlockCondition::LevelAchieved:
        // With a required level of 5, level 4 keeps the lock and gives false, while level 5 opens
        // it.
        _isLocked = level < _condition->LevelRequired;
        return !_isLocked;
    default:
        return false;
    }
}

CellData Cell::GetCellData() const {
    return {.Condition = _condition,
            .ItemKey = _item ? _item->Config().Key : std::string(),
            .ProductionData = _item ? _item->GetSaveData() : nullptr,
            .IsLocked = _isLocked,
            .X = X(),
            .Y = Y(),
            .MarkedForRemoval = _markedForRemoval};
}

void Cell::SetCellData(const CellData& data) {
    // `Condition` and `TryUnlock` dereference the record unchecked, so data without one gets a
    // default record.
    _condition = data.Condition ? data.Condition : std::make_shared<CellUnlockConditions>();
    _position = {data.X, data.Y};
    _isLocked = data.IsLocked;
    _item = itemsController->CreateItem(data.ItemKey, data.ProductionData, data.IsLocked);
    _markedForRemoval = data.MarkedForRemoval;
}

CellPtr Cell::Clone() const {
    auto clone = std::make_shared<Cell>(*this);
    // Copying the cell copies only the pointer. Without a record of its own, the clone would
    // follow the lock changes of the original.
    clone->_condition = std::make_shared<CellUnlockConditions>(*_condition);
    return clone;
}

} // namespace Bramblewick::MergePackage
