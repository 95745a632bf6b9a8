#pragma once

#include "engine/async/Async.h"
#include "engine/async/Cancellation.h"
#include "engine/core/Event.h"
#include "merge/model/board/BoardUpdate.h"
#include "merge/model/board/CellGrid.h"
#include "merge/model/config/BoardConfig.h"
#include "merge/model/currency/CurrencyModel.h"
#include "merge/model/inventory/InventoryData.h"
#include "merge/model/items/PlayerMergeChain.h"
#include "merge/model/orders/Order.h"
#include "merge/model/run/PlayRun.h"

namespace Bramblewick::MergePackage {

/// The board as its views and its orders see it. An action never throws for something the player did: it reports its
/// result, or its refusal, through the events, inside the call. Handlers may call further actions.
class IInternalMergeController {
public:
    Event<const CurrenciesData&> OnCurrenciesUpdated;
    /// Once per run, when the grid exists.
    Event<const CellGrid&, const BoardVisualData&> OnBoardGenerated;
    /// A production was refused for lack of Energy, or took the last of it.
    Event<> OnOutOfEnergy;
    Event<const BoardUpdate&> OnBoardUpdated;
    Event<> OnInventoryCellPurchase;
    /// Once per run, on a worker thread, while the main thread waits in the call that ended the run.
    Event<> OnPlayEnd;
    /// The orders, `forceUpdate` and `firstWorldOrder`. After a change of cells it lists only the orders affected.
    Event<const OrderList&, bool, bool> OnOrdersUpdated;

    /// Cancelled when the run is left.
    [[nodiscard]] virtual Bramblewick::CancellationToken CancellationToken() const = 0;

    [[nodiscard]] virtual bool CanMerge(Vec2i from, Vec2i to) const = 0;
    /// Does nothing for an empty cell or the one already selected.
    virtual void Select(int x, int y) = 0;
    virtual void Unselect() = 0;
    virtual void SpeedUpProducer(int x, int y) = 0;
    /// The first tap selects an item; further ones collect it or make it produce.
    virtual void HandleTap(int x, int y) = 0;
    /// Merges, moves or swaps.
    virtual void HandleDrag(Vec2i from, Vec2i to) = 0;
    virtual void LeaveGame() = 0;

    virtual void SellItem(int x, int y) = 0;
    /// Takes the last sale back whenever its cell is empty, even if the Coins fall below 0.
    virtual void UndoSell() = 0;

    [[nodiscard]] virtual bool IsLastInChain(int x, int y) const = 0;
    /// Null for an unknown chain key.
    [[nodiscard]] virtual PlayerMergeChainPtr GetMergeChain(const std::string& key) const = 0;
    [[nodiscard]] virtual const std::vector<PlayerMergeChainPtr>& GetAllChains() const = 0;

    virtual void PutToInventory(Vec2i from) = 0;
    /// Puts the item on a random free cell.
    virtual void PlaceFromInventory(const std::string& inventoryId) = 0;
    [[nodiscard]] virtual InventoryData GetInventory() const = 0;
    virtual void BuyInventorySlot() = 0;

    /// Puts the head of the reward queue on a random free cell.
    virtual void ClaimNonInventoryItem() = 0;
    [[nodiscard]] virtual std::optional<InventoryItem> GetNextNonInventoryItem() const = 0;
    [[nodiscard]] virtual int GetNonInventoryItemsAmount() const = 0;
    /// Queues a reward by item key. An unknown key is logged and queues nothing.
    virtual void PutToNonInventory(const std::string& itemID) = 0;

    /// Searches for the first mergeable pair, one column per frame. None when there is none or `token` is cancelled.
    virtual Async<MergeHint> GetMergeSuggestion(Bramblewick::CancellationToken token) = 0;
    /// Merges every pair that is on the board now, once.
    virtual Async<> TryMergeAll() = 0;

    virtual void ShowAds(const std::string& placementId) = 0;
    virtual void LogAnalytics(const std::string& evtName, const std::optional<AnalyticsParameters>& param) = 0;
    virtual void PlaySound(MergeSounds sound) = 0;

    /// Changes a balance without announcing it.
    virtual void AddCurrency(const std::string& currencyName, int count) = 0;
    /// 0 before the first run.
    [[nodiscard]] virtual int GetCurrencyAmount(const std::string& currencyName) const = 0;

    /// The live list of open scripted orders.
    [[nodiscard]] virtual const OrderList& GetOrdersList() const = 0;
    /// Pays and stores the order at once; its board update and its "orderCompleted" currency update follow after the
    /// configured delays. Null, with nothing changed, unless the order is open and has all its items.
    virtual OrderPtr CompleteOrder(const std::string& key) = 0;

protected:
    ~IInternalMergeController() = default;
};

} // namespace Bramblewick::MergePackage
