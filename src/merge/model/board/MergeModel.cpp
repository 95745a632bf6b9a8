/*
 * Applies the rules of the board to its live cells and books the matching coins, gems and energy.
 * `Setup` has to come first, because it hands over the item and currency objects that the other
 * operations use. Producing runs from the search for a free cell through the creation of the item
 * to the energy charge, so energy is spent only on an item that has been placed. Callers learn the
 * outcome from the returned cell or flag.
 */
#include "merge/model/board/MergeModel.h"

#include "engine/core/Lists.h"
#include "merge/model/analytics/AnalyticsController.h"
#include "merge/model/items/ItemsController.h"

namespace Bramblewick::MergePackage {

namespace {

constexpr int EnergyPerItem = 1;

} // namespace

void MergeModel::Setup(const StartMergeParams& startParams, const BoardState& state,
                       std::shared_ptr<ItemsController> itemsCtrl, std::shared_ptr<CurrencyModel> currency) {
    currencyModel = std::move(currency);
    itemsController = std::move(itemsCtrl);
    // The two shared objects are already stored here, but the level and the grid keep their former
    // values.
    if (state.Cells.empty()) {
        return;
    }
    Level = startParams.Level;
    cells = CellGrid(state.SizeX, state.SizeY);

    std::vector<std::string> encounteredKeys;
    // Works on a copy of each entry, so clearing the key or the mark leaves the caller's state as
    // it was.
    for (CellData data : state.Cells) {
        if (std::exchange(data.MarkedForRemoval, false)) {
            data.ItemKey.clear();
        }
        const auto cell = std::make_shared<Cell>(itemsController);
        cell->SetCellData(data);
        cells.Put(cell);
        // The condition keeps its kind after the lock has opened, so this catches merge cells that
        // are still locked as well as those opened earlier.
        if (cell->Condition().UnlockWith == UnlockCondition::Merge && cell->Item()) {
            encounteredKeys.push_back(data.ItemKey);
        }
    }
    itemsController->UpdateChainsEncounteredItems(encounteredKeys);
}

BoardState MergeModel::GetSaveData() const {
    BoardState state{.SizeX = cells.SizeX(), .SizeY = cells.SizeY()};
    state.Cells.reserve(cells.size());
    for (const CellPtr& cell : cells) {
        state.Cells.push_back(cell->GetCellData());
    }
    return state;
}

CellList MergeModel::TryUnlockCellsWithLevel() {
    CellList unlocked;
    for (const CellPtr& cell : cells) {
        if (cell->TryUnlock(UnlockCondition::LevelAchieved, Level)) {
            unlocked.push_back(cell);
        }
    }
    return unlocked;
}

CellPtr MergeModel::TryProduce(const CellPtr& cell) {
    // Null for an empty cell. `HasPlayableItem` then leaves `receiving` null, which also keeps the
    // state test below from touching the producer.
    const ItemPtr producer = cell->Item();
    CellPtr receiving = cell->HasPlayableItem() ? TryProduce(cell, *producer) : nullptr;
    // The producer leaves only after its item has been placed, so its own cell still counts as
    // taken during the search.
    if (receiving && producer->State() == ItemState::ReadyToDelete) {
        cell->RemoveItem();
    }
    return receiving;
}

CellPtr MergeModel::TryProduce(const CellPtr& suggestedCell, Item& producerItem) {
    const CellPtr freeCell = TryFindClosestCell(*suggestedCell);
    // The producer is asked for an item only once a free cell is known, so a full board does not
    // touch it.
    const auto key = freeCell ? producerItem.GetNextItem() : std::nullopt;
    return key ? PlaceForEnergy(freeCell, *key) : nullptr;
}

CellPtr MergeModel::CreateItem(const CellPtr& suggestedCell, const Item& itemToCreate) {
    const CellPtr freeCell = TryFindClosestCell(*suggestedCell);
    // Only the key of the given item is used: the new one is created without its production data.
    return freeCell ? PlaceForEnergy(freeCell, itemToCreate.Config().Key) : nullptr;
}

CellPtr MergeModel::PlaceForEnergy(const CellPtr& freeCell, const std::string& itemKey) {
    ItemPtr item = itemsController->CreateItem(itemKey, nullptr, false);
    if (!item) {
        return nullptr;
    }
    freeCell->PlaceItem(std::move(item));
    currencyModel->UpdateEnergy(-EnergyPerItem);
    AnalyticsController::Notify(&AnalyticsController::OnEnergySpent, EnergyPerItem);
    return freeCell;
}

bool MergeModel::HaveNextItem(const Item& item) const {
    return itemsController->HaveItem(item.Config().ChainKey, item.Config().Level + 1);
}

bool MergeModel::CanMerge(const Cell& from, const Cell& to) const {
    // The source must be playable, but the target may be locked, so the target gets a looser test
    // of its own.
    if (&from == &to || !from.HasPlayableItem() || !to.Item() || to.MarkedForRemoval()) {
        return false;
    }
    if (to.IsLocked() && to.Condition().UnlockWith != UnlockCondition::Merge) {
        return false;
    }
    // Equal items are not enough: two of level 3 merge only if their chain also has a level 4.
    return from.Item()->Equals(*to.Item()) && HaveNextItem(*from.Item());
}

// Relies on the checks of `CanMerge` and does not repeat them. The lock of the target stays as it
// is, since opening it is the work of `Cell::TryUnlock`.
CellPtr MergeModel::MakeMerge(const CellPtr& fromCell, const CellPtr& toCell) {
    fromCell->RemoveItem();
    const ItemConfig& ingredient = toCell->Item()->Config();
    // The chain and level are read from the target before its item is replaced. Two items of level
    // 2 give one of level 3 from the same chain.
    const ItemPtr merged = itemsController->CreateItem(ingredient.ChainKey, ingredient.Level + 1);
    toCell->PlaceItem(merged);

    const ItemConfig& result = merged->Config();
    ItemPtr reward =
        result.RewardOnMerge ? itemsController->CreateItem(result.RewardOnMergeItemKey, nullptr, false) : nullptr;
    if (!reward) {
        return nullptr;
    }
    const CellPtr closest = TryFindClosestCell(*toCell);
    // The source cell was emptied at the start, so it can take the reward when the search finds
    // nothing.
    const CellPtr& rewardCell = closest ? closest : fromCell;
    rewardCell->PlaceItem(std::move(reward));
    return rewardCell;
}

bool MergeModel::CollectItem(const CellPtr& cell) {
    if (!cell->HasPlayableItem() || !cell->Item()->Config().IsCollectable) {
        return false;
    }
    const ItemConfig& config = cell->Item()->Config();
    switch (config.RewardType) {
    case RewardType::Coins:
        currencyModel->UpdateCoins(config.RewardAmount);
        break;
    case RewardType::Energy:
        currencyModel->UpdateEnergy(config.RewardAmount);
        break;
    case RewardType::Gems:
        currencyModel->UpdateGems(config.RewardAmount);
        break;
    default:
        // A reward type not listed above pays nothing, and the item stays on the board.
        return false;
    }
    // The item goes last, because the reward is read through it.
    cell->RemoveItem();
    return true;
}

void MergeModel::SellItem(const CellPtr& cell) {
    // An item that may not be deleted is left in place without a payment, and the caller is not
    // told.
    if (cell->Item() && cell->Item()->Config().CanBeDeleted) {
        currencyModel->UpdateCoins(cell->Item()->Config().SellPrice);
        cell->RemoveItem();
    }
}

CellPtr MergeModel::TrySpeedUp(const CellPtr& cell) {
    const int cost = cell->Item()->GetCurrencyAmountToRemoveCooldown();
    // The cell must hold an item. Coins are compared before the item is touched, and they are
    // taken only after it accepts: with 8 coins and a cost of 10, nothing changes.
    if (currencyModel->Coins() < cost || !cell->Item()->TrySpeedUp(cost)) {
        return nullptr;
    }
    currencyModel->UpdateCoins(-cost);
    return cell;
}

CellPtr MergeModel::TryFindFreeCell() const {
    CellList freeCells;
    std::ranges::copy_if(cells, std::back_inserter(freeCells), &Cell::IsFree);
    return freeCells.empty() ? nullptr : Lists::PickRandom(freeCells);
}

MergeModel MergeModel::Snapshot() const {
    MergeModel snapshot = *this;
    for (const CellPtr& cell : cells) {
        // The copied grid still points to the live cells, so each is replaced by its clone at the
        // same position. The items, the items controller and the currency model stay shared.
        snapshot.cells.Put(cell->Clone());
    }
    return snapshot;
}

// Searches square rings around the start, beginning with the start cell itself. Distance is the
// larger of the two offsets, so a diagonal neighbour is as close as a side one. Around (3, 3),
// ring 1 tries (2, 2), (2, 4), (3, 2), (3, 4), (4, 2), (4, 4), then (2, 3) and (4, 3), and the
// first free cell wins.
CellPtr MergeModel::TryFindClosestCell(const Cell& startingCell) const {
    const int a = startingCell.X();
    const int b = startingCell.Y();
    for (int ring = 0; ring < cells.SizeX(); ++ring) {
        for (int x = a - ring; x <= a + ring; ++x) {
            for (const int y : {b - ring, b + ring}) {
                if (IsAvailable(x, y)) {
                    return GetCell(x, y);
                }
            }
        }
        // The corners were covered by the loop above, so this one leaves out both ends.
        for (int y = b - ring + 1; y < b + ring; ++y) {
            for (const int x : {a - ring, a + ring}) {
                if (IsAvailable(x, y)) {
                    return GetCell(x, y);
                }
            }
        }
    }
    return nullptr;
}

bool MergeModel::IsAvailable(int x, int y) const {
    // The range test must come first, since `GetCell` gives null off the board and rings often
    // reach past the edge.
    return IsWithinRange(x, y) && GetCell(x, y)->IsFree();
}

} // namespace Bramblewick::MergePackage
