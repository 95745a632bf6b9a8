#pragma once

#include "engine/core/Math.h"
#include "merge/model/board/BoardState.h"
#include "merge/model/items/Item.h"

namespace Bramblewick::MergePackage {

class ItemsController;

/// One square of the board. Views and orders hold the live cell.
class Cell {
public:
    explicit Cell(std::shared_ptr<ItemsController> itemsCtrl);

    [[nodiscard]] int X() const { return _position.x; }
    [[nodiscard]] int Y() const { return _position.y; }
    [[nodiscard]] Vec2i Position() const { return _position; }
    [[nodiscard]] const CellUnlockConditions& Condition() const { return *_condition; }
    /// Null for an empty cell.
    [[nodiscard]] const ItemPtr& Item() const { return _item; }
    /// A locked cell shows its item, but the only thing that can happen to it is a merge onto it.
    [[nodiscard]] bool IsLocked() const { return _isLocked; }
    /// Whether the item was delivered to an order and is on its way off the board.
    [[nodiscard]] bool MarkedForRemoval() const { return _markedForRemoval; }

    [[nodiscard]] bool IsFree() const { return !_isLocked && !_item; }
    /// Whether there is an item that the player may move, use, sell, store or deliver.
    [[nodiscard]] bool HasPlayableItem() const { return _item && !_isLocked && !_markedForRemoval; }

    /// Null empties the cell.
    void PlaceItem(ItemPtr item) { _item = std::move(item); }
    /// Empties the cell and clears the removal mark.
    void RemoveItem();
    void MarkForRemoval() { _markedForRemoval = true; }

    /// Moves the lock one step on if it is of this kind, and tells whether it changed.
    /// Only `LevelAchieved` reads `level`.
    bool TryUnlock(UnlockCondition condition, int level = 0);

    [[nodiscard]] CellData GetCellData() const;
    /// An item key that no chain holds leaves the cell empty.
    void SetCellData(const CellData& data);

    /// A cell that holds the same item but follows none of this one's later changes.
    [[nodiscard]] std::shared_ptr<Cell> Clone() const;

private:
    Vec2i _position{};
    std::shared_ptr<CellUnlockConditions> _condition = std::make_shared<CellUnlockConditions>();
    ItemPtr _item;
    bool _isLocked = false;
    std::shared_ptr<ItemsController> itemsController;
    bool _markedForRemoval = false;
};
using CellPtr = std::shared_ptr<Cell>;
using CellList = std::vector<CellPtr>;

} // namespace Bramblewick::MergePackage
