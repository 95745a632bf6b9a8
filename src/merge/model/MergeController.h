#pragma once

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "merge/model/IInternalMergeController.h"
#include "merge/model/IMergeController.h"
#include "merge/model/board/MergeModel.h"
#include "merge/model/config/IConfigProvider.h"
#include "merge/model/inventory/InventoryController.h"
#include "merge/model/inventory/NonInventoryController.h"
#include "merge/model/orders/OrderController.h"
#include "merge/model/run/PlayEndWorker.h"
#include "merge/model/surroundings/IAreaProgress.h"
#include "merge/model/surroundings/IBoardView.h"
#include "merge/model/surroundings/IWorldMap.h"
#include "merge/model/tasks/TaskController.h"

namespace Bramblewick::MergePackage {

/// The last sale, kept so that it can be undone.
struct SoldCellData {
    int X = 0;
    int Y = 0;
    ItemPtr Item;
};

/// The facade of the merge board. It owns the model of one play run at a time, applies the player's actions by the
/// game's rules and reports what came of them. The model stays readable after the run has ended.
///
/// The host enters itself in `Surroundings` before it starts a run. Everything here is for the main thread.
class MergeController : public Component, public IMergeController, public IInternalMergeController {
public:
    static Event<const OrderPtr&>& OnOrderCompleted();
    /// A producer, on the board or in the world, made an item.
    static Event<>& OnItemProduced();
    static Event<>& OnItemMerged();

    Async<MergeResult> PlayMerge(const StartMergeParams& param, Bramblewick::CancellationToken token,
                                 const std::string& saveData, ExternalCallsDelegates hostCalls) override;
    /// Builds the model of a run and announces it; the first half of `PlayMerge`.
    void StartMergeGameplay(const StartMergeParams& param, const std::string& saveData,
                            ExternalCallsDelegates hostCalls);
    void LeaveGame() override;
    [[nodiscard]] bool IsRunning() const { return isRunning; }
    [[nodiscard]] MergePlayerState GetSaveData() const override;
    [[nodiscard]] Bramblewick::CancellationToken CancellationToken() const override;

    void Select(int x, int y) override;
    void Unselect() override;
    void HandleTap(int x, int y) override;
    void HandleDrag(Vec2i from, Vec2i to) override;
    [[nodiscard]] bool CanMerge(Vec2i from, Vec2i to) const override;

    /// Makes the producer on this cell produce.
    void ProducerTouched(CellPtr cell);
    /// Makes a producer of the world map produce, near `cell` or else near the middle of the board.
    void ProducerTouched(CellPtr cell, const ItemPtr& producerItem, IWorldProducer* worldObject);
    /// Puts a new item with the same key near `cell`, or else near the middle, for 1 Energy.
    /// False when there is no Energy or no room; the caller still owes the player the item then.
    bool CreateItem(CellPtr cell, const ItemPtr& itemToCreate);
    void SpeedUpProducer(int x, int y) override;

    void SellItem(int x, int y) override;
    void UndoSell() override;

    void PutToInventory(Vec2i from) override;
    void PlaceFromInventory(const std::string& inventoryId) override;
    [[nodiscard]] InventoryData GetInventory() const override;
    void BuyInventorySlot() override;

    void ClaimNonInventoryItem() override;
    [[nodiscard]] std::optional<InventoryItem> GetNextNonInventoryItem() const override;
    [[nodiscard]] int GetNonInventoryItemsAmount() const override;
    void PutToNonInventory(const std::string& itemID) override;

    Async<MergeHint> GetMergeSuggestion(Bramblewick::CancellationToken token) override;
    /// Whether two unlocked cells can be merged.
    [[nodiscard]] bool HasUnlockedMergeSuggestion() const;
    Async<> TryMergeAll() override;

    [[nodiscard]] bool IsLastInChain(int x, int y) const override;
    [[nodiscard]] PlayerMergeChainPtr GetMergeChain(const std::string& key) const override;
    [[nodiscard]] const std::vector<PlayerMergeChainPtr>& GetAllChains() const override;

    void ShowAds(const std::string& placementId) override;
    void LogAnalytics(const std::string& evtName, const std::optional<AnalyticsParameters>& param) override;
    void PlaySound(MergeSounds sound) override;

    void AddCurrency(const std::string& currencyName, int count) override;
    /// Changes a balance and announces all three, with `location` as the change source.
    void UpdateCurrency(const std::string& currencyName, int count, const std::string& location);
    [[nodiscard]] int GetCurrencyAmount(const std::string& currencyName) const override;

    /// These three give live lists, which are empty before the first run.
    [[nodiscard]] const OrderList& GetOrdersList() const override;
    [[nodiscard]] const OrderList& GetWorldOrders() const;
    /// The keys of all orders ever completed.
    [[nodiscard]] const std::vector<std::string>& GetCompletedOrders() const;
    OrderPtr CompleteOrder(const std::string& key) override;
    /// Opens new orders at once, and plays them and the completed order, which may be null, out on the board.
    void UpdateOrders(bool worldProducerOrder, CellList unhighlightCells, OrderPtr completedOrder, bool useDelay);
    /// Raises `OnOrdersUpdated` with the orders that were open after the last generation.
    void OrdersUpdated(bool forceUpdate, bool firstWorldOrder);

    /// The orders most recently completed in this run, oldest first. `GetCompletedOrders` has the keys of all.
    [[nodiscard]] const OrderList& CompletedOrders() const { return _completedOrders; }
    /// What the last `CompleteOrder` gave.
    [[nodiscard]] const OrderPtr& LastCompletedOrder() const { return _lastCompletedOrder; }
    /// Null once a board producer has been used or an order completed.
    [[nodiscard]] IWorldProducer* LastWorldProducerInteracted() const { return _lastWorldProducerInteracted.Get(); }

    [[nodiscard]] const MergePackage::MergeModel& MergeModel() const { return model; }
    /// These three are null before the first run, and replaced by every new one.
    [[nodiscard]] MergePackage::ItemsController* ItemsController() const { return itemsController.get(); }
    [[nodiscard]] MergePackage::OrderController* OrderController() const { return orderController.get(); }
    [[nodiscard]] MergePackage::TaskController* TaskController() const { return _taskController.get(); }

    /// Set in the scene; each may be null.
    [[nodiscard]] IBoardView* BoardController() const { return _boardController.Get(); }
    [[nodiscard]] IAreaProgress* AreaProgress() const { return _areaProgress.Get(); }
    [[nodiscard]] SceneObject* ShowBoardButton() const { return _showBoardButton.Get(); }

    static void Describe(Fields<MergeController>& fields);

protected:
    void OnDestroyed() override;

private:
    void ForgetPreviousRun();
    [[nodiscard]] MergePlayerState ParseSaveData(const std::string& saveData) const;
    void InitialHighlight();
    void FinishRun();
    void StoreBalances() const;

    void Emit(ActionType action, CellList cells) const;
    void AnnounceCurrencies(const std::string& changeSource) const;

    void Collect(const CellPtr& cell);
    void Move(const CellPtr& source, const CellPtr& target);
    void Swap(const CellPtr& source, const CellPtr& target);
    void Merge(const CellPtr& source, const CellPtr& target);
    CellList LoosenLocksAround(const CellPtr& target);

    bool AnnounceIfOutOfEnergy() const;
    [[nodiscard]] CellPtr CellOrMiddle(CellPtr cell) const;
    void AnnounceProduction(const CellPtr& receiving, const CellList& usedUp = {});

    [[nodiscard]] OrderList OpenOrders() const;
    void UpdateOrders(const CellList& removedCells, const CellList& addedCells);
    void HighlightOpenOrders();
    [[nodiscard]] CellList CellsNoLongerWanted(const Order& completed) const;
    Routine UpdateBoard(OrderPtr completedOrder, CellList unhighlightCells, CellList highlightCells, float delay);

    CancellationSource cancellationTokenSource;
    MergePackage::MergeModel model;
    CompletionSource<MergeResult> task;
    bool isRunning = false;
    CellPtr selectedCell;
    std::optional<SoldCellData> soldCell;
    std::unique_ptr<IConfigProvider> configProvider;
    std::shared_ptr<MergePackage::ItemsController> itemsController;
    std::unique_ptr<Inventory::InventoryController> inventoryController;
    std::shared_ptr<CurrencyModel> currencyModel;
    std::unique_ptr<NonInventoryController> nonInventoryController;
    ExternalCallsDelegates delegates;
    std::unique_ptr<MergePackage::OrderController> orderController;
    OrderList _completedOrders;
    OrderList _orders;
    Ref<IWorldProducer> _lastWorldProducerInteracted;
    std::unique_ptr<MergePackage::TaskController> _taskController;
    OrderPtr _lastCompletedOrder;
    Ref<IBoardView> _boardController;
    Ref<IAreaProgress> _areaProgress;
    Ref<SceneObject> _newTaskNotification;
    Ref<SceneObject> _showBoardButton;
    std::unique_ptr<PlayEndWorker> _playEndWorker;
    CancellationRegistration _hostCancellation;
};

} // namespace Bramblewick::MergePackage
