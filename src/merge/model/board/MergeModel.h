#pragma once

#include "merge/model/board/CellGrid.h"
#include "merge/model/currency/CurrencyModel.h"
#include "merge/model/run/PlayRun.h"

namespace Bramblewick::MergePackage {

/// The board of one play run and the rules that change its cells. It reports nothing: that is `MergeController`'s job.
/// An operation that gives null has changed and spent nothing.
class MergeModel {
public:
    /// The player's level.
    int Level = 0;

    /// Builds the grid from a complete state. Items that were marked for removal are gone.
    /// A state without cells builds nothing.
    void Setup(const StartMergeParams& startParams, const BoardState& state, std::shared_ptr<ItemsController> itemsCtrl,
               std::shared_ptr<CurrencyModel> currency);

    /// Null off the board.
    [[nodiscard]] CellPtr GetCell(int x, int y) const { return cells.At(x, y); }
    [[nodiscard]] CellPtr GetCell(Vec2i position) const { return cells.At(position.x, position.y); }
    [[nodiscard]] const CellGrid& GetBoard() const { return cells; }
    [[nodiscard]] BoardState GetSaveData() const;

    /// Opens the level locks that `Level` has reached, and lists their cells.
    CellList TryUnlockCellsWithLevel();

    /// These three put an item on the nearest free cell for 1 Energy, and give that cell.
    /// A producer on the board disappears with its last item.
    CellPtr TryProduce(const CellPtr& cell);
    CellPtr TryProduce(const CellPtr& suggestedCell, Item& producerItem);
    CellPtr CreateItem(const CellPtr& suggestedCell, const Item& itemToCreate);

    [[nodiscard]] bool HaveNextItem(const Item& item) const;
    /// Whether dropping the item of `from` on `to` merges them.
    [[nodiscard]] bool CanMerge(const Cell& from, const Cell& to) const;
    /// Merges a pair that `CanMerge` accepts. Gives the cell of the merge reward, or null when there is none.
    CellPtr MakeMerge(const CellPtr& fromCell, const CellPtr& toCell);

    bool CollectItem(const CellPtr& cell);
    void SellItem(const CellPtr& cell);
    /// Pays the coins that end the recharge of the cell's producer.
    CellPtr TrySpeedUp(const CellPtr& cell);

    /// A random free cell.
    [[nodiscard]] CellPtr TryFindFreeCell() const;

    /// The same board with cells of its own, for another thread to read.
    [[nodiscard]] MergeModel Snapshot() const;

private:
    [[nodiscard]] CellPtr TryFindClosestCell(const Cell& startingCell) const;
    [[nodiscard]] bool IsWithinRange(int x, int y) const { return cells.Contains(x, y); }
    [[nodiscard]] bool IsAvailable(int x, int y) const;
    CellPtr PlaceForEnergy(const CellPtr& freeCell, const std::string& itemKey);

    CellGrid cells;
    std::shared_ptr<ItemsController> itemsController;
    std::shared_ptr<CurrencyModel> currencyModel;
};

} // namespace Bramblewick::MergePackage
