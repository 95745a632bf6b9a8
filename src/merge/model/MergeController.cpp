/*
 * Carries a play run of the merge board from its start to its result. PlayMerge ends any earlier
 * run, builds the controllers around one shared ItemsController and CurrencyModel, raises the
 * opening events and returns a task that stays open. LeaveGame, the host's token or the
 * destruction of the component then leads to FinishRun, which completes that task with the final
 * balances. Changes reach listeners as events, and requests to the host go through its delegates.
 */
#include "merge/model/MergeController.h"

#include "engine/scene/SceneObject.h"
#include "merge/model/analytics/AnalyticsController.h"
#include "merge/model/config/AssetConfigProvider.h"
#include "merge/model/save/PlayerState.h"

namespace Bramblewick::MergePackage {

namespace {

struct MergeEvents {
    Event<const OrderPtr&> OrderCompleted;
    Event<> ItemProduced;
    Event<> ItemMerged;
};

} // namespace

Event<const OrderPtr&>& MergeController::OnOrderCompleted() {
    return Service<MergeEvents>().OrderCompleted;
}

Event<>& MergeController::OnItemProduced() {
    return Service<MergeEvents>().ItemProduced;
}

Event<>& MergeController::OnItemMerged() {
    return Service<MergeEvents>().ItemMerged;
}

void MergeController::Describe(Fields<MergeController>& fields) {
    fields.Add("_boardController", &MergeController::_boardController)
        .Add("_areaProgress", &MergeController::_areaProgress)
        .Add("_newTaskNotification", &MergeController::_newTaskNotification)
        .Add("_showBoardButton", &MergeController::_showBoardButton);
}

Async<MergeResult> MergeController::PlayMerge(const StartMergeParams& param, Bramblewick::CancellationToken token,
                                              const std::string& saveData, ExternalCallsDelegates hostCalls) {
    // If building the run throws, the lines below are not reached: no new run counts as started,
    // though the previous one has already ended.
    StartMergeGameplay(param, saveData, std::move(hostCalls));
    isRunning = true;
    task = CompletionSource<MergeResult>();
    _playEndWorker = std::make_unique<PlayEndWorker>([this] { OnPlayEnd.Raise(); });
    // Comes last because FinishRun needs the worker and the task in place.
    _hostCancellation = token.Register([this] { FinishRun(); });
    return task.AsAsync();
}

void MergeController::StartMergeGameplay(const StartMergeParams& param, const std::string& saveData,
                                         ExternalCallsDelegates hostCalls) {
    // Goes first, as it completes the previous run's task with the balances of the old
    // CurrencyModel, which is replaced below.
    ForgetPreviousRun();
    // LeaveGame has cancelled the old source, so the new run needs a fresh one.
    cancellationTokenSource = CancellationSource();
    delegates = std::move(hostCalls);
    currencyModel = std::make_shared<CurrencyModel>(param.Coins, param.Energy, param.Gems);
    // Needed before the save text is parsed, because the initial board comes from it.
    configProvider = std::make_unique<AssetConfigProvider>();
    const MergePlayerState saved = ParseSaveData(saveData);

    itemsController =
        std::make_shared<MergePackage::ItemsController>(configProvider->GetChainsConfig(), saved.UnlockedItems);
    inventoryController = std::make_unique<Inventory::InventoryController>(
        configProvider->GetInventoryConfig(), saved.Inventory, itemsController, currencyModel);
    nonInventoryController = std::make_unique<NonInventoryController>(itemsController, saved.NonInventory);
    _taskController =
        std::make_unique<MergePackage::TaskController>(configProvider->GetTaskConfig(), _newTaskNotification);
    model.Setup(param, saved.BoardState, itemsController, currencyModel);
    // Subscribed before OnBoardGenerated is raised, so that a view that creates its board inside
    // that event is not missed.
    IBoardView::OnBoardCreated().Add(this, &MergeController::InitialHighlight);
    orderController = std::make_unique<MergePackage::OrderController>(configProvider->GetOrdersConfig(), model,
                                                                      saved.OrdersState, *itemsController, *this);
    if (_areaProgress) {
        _areaProgress->Init();
    }

    OnBoardGenerated.Raise(model.GetBoard(), configProvider->GetBoardVisual());
    AnnounceCurrencies("Init");
    AnalyticsController::CreateInstance(delegates.LogAnalyticsEvent).ResetSessionStats(currencyModel->Energy());
}

void MergeController::ForgetPreviousRun() {
    LeaveGame();
    // A delayed UpdateBoard carries cells and orders of the old run, which must not appear on the
    // new board.
    StopAllRoutines();
    IBoardView::OnBoardCreated().Remove(this, &MergeController::InitialHighlight);
    // While this is null GetSaveData refuses, so a half-built run cannot be saved.
    orderController.reset();
    _taskController.reset();
    selectedCell = nullptr;
    soldCell.reset();
    _completedOrders.clear();
    _orders.clear();
    _lastCompletedOrder = nullptr;
    _lastWorldProducerInteracted = nullptr;
}

MergePlayerState MergeController::ParseSaveData(const std::string& saveData) const {
    auto saved = MergePlayerState::FromText(saveData);
    // Only the board is filled in; the unlocked items, inventory, reward queue and orders start
    // from their defaults.
    return saved ? std::move(*saved) : MergePlayerState{.BoardState = configProvider->GetInitialState()};
}

void MergeController::InitialHighlight() {
    // Unsubscribes itself, so that a board created again in the same run does not repeat the
    // unlocking and highlighting.
    IBoardView::OnBoardCreated().Remove(this, &MergeController::InitialHighlight);
    const CellList unlocked = model.TryUnlockCellsWithLevel();
    Emit(ActionType::Unlocked, unlocked);
    if (!unlocked.empty()) {
        // No cell was removed, hence the empty first list; the unlocked ones count as added.
        UpdateOrders({}, unlocked);
    }
    HighlightOpenOrders();
}

void MergeController::LeaveGame() {
    isRunning = false;
    // Work bound to the run's token is told to stop before the host's awaited result is set.
    cancellationTokenSource.Cancel();
    FinishRun();
}

void MergeController::FinishRun() {
    // Emptying the member first makes a second call do nothing, so the result is set once, however
    // many ways the run is ended. Before the first run there is no worker either, and the null
    // currencyModel is not touched.
    if (const auto worker = std::exchange(_playEndWorker, nullptr)) {
        worker->Finish();
        // A waiter may start the next run, which replaces the member.
        const auto result = task;
        result.SetResult({currencyModel->Energy(), currencyModel->Coins(), currencyModel->Gems()});
    }
}

void MergeController::OnDestroyed() {
    // Completes an open task, so that a host still awaiting the result is not left waiting.
    LeaveGame();
}

CancellationToken MergeController::CancellationToken() const {
    return cancellationTokenSource.Token();
}

MergePlayerState MergeController::GetSaveData() const {
    // The order controller is built last, so when it exists the others read below do too.
    if (!orderController) {
        throw std::logic_error("There is no board to save before a play run has started");
    }
    return {.BoardState = model.GetSaveData(),
            .UnlockedItems = itemsController->GetUnlockedItems(),
            .Inventory = inventoryController->GetInventoryData(),
            .NonInventory = nonInventoryController->GetNonInventoryData(),
            .OrdersState = orderController->GetSaveData()};
}

void MergeController::StoreBalances() const {
    PlayerState{model.Level, currencyModel->Energy(), currencyModel->Coins()}.Store();
}

void MergeController::Emit(ActionType action, CellList cells) const {
    if (!OnBoardUpdated.Empty()) {
        OnBoardUpdated.Raise({{action, std::move(cells)}});
    }
}

bool MergeController::IsLastInChain(int x, int y) const {
    const CellPtr cell = model.GetCell(x, y);
    if (!cell || !cell->Item()) {
        return false;
    }
    const ItemConfig& item = cell->Item()->Config();
    const auto chain = GetMergeChain(item.ChainKey);
    // Compares keys: in a chain with the keys a, b and c, only c gives true. An unknown or empty
    // chain gives false.
    return chain && !chain->MergeChain.ItemsChain.empty() && chain->MergeChain.ItemsChain.back().Key == item.Key;
}

PlayerMergeChainPtr MergeController::GetMergeChain(const std::string& key) const {
    return itemsController ? itemsController->GetChain(key) : nullptr;
}

const std::vector<PlayerMergeChainPtr>& MergeController::GetAllChains() const {
    // Static, because a reference to it is returned.
    static const std::vector<PlayerMergeChainPtr> None;
    return itemsController ? itemsController->GetAllChains() : None;
}

void MergeController::ShowAds(const std::string& placementId) {
    // The host may leave this callback empty, and the call then does nothing; the two methods
    // below do the same.
    if (delegates.ShowAds) {
        delegates.ShowAds(placementId);
    }
}

void MergeController::LogAnalytics(const std::string& evtName, const std::optional<AnalyticsParameters>& param) {
    if (delegates.LogAnalyticsEvent) {
        delegates.LogAnalyticsEvent(evtName, param);
    }
}

void MergeController::PlaySound(MergeSounds sound) {
    if (delegates.PlaySound) {
        delegates.PlaySound(sound);
    }
}

void MergeController::AddCurrency(const std::string& currencyName, int count) {
    if (currencyModel) {
        currencyModel->Update(currencyName, count);
    }
}

// Announces even a count of 0. To change several balances with one announcement, call AddCurrency
// for the others first.
void MergeController::UpdateCurrency(const std::string& currencyName, int count, const std::string& location) {
    if (currencyModel) {
        AddCurrency(currencyName, count);
        AnnounceCurrencies(location);
    }
}

int MergeController::GetCurrencyAmount(const std::string& currencyName) const {
    return currencyModel ? currencyModel->Amount(currencyName) : 0;
}

// Sends the balances themselves, not the difference. Callers make sure that currencyModel exists.
void MergeController::AnnounceCurrencies(const std::string& changeSource) const {
    OnCurrenciesUpdated.Raise({.Energy = currencyModel->Energy(),
                               .Gems = currencyModel->Gems(),
                               .Coins = currencyModel->Coins(),
                               .ChangeSource = changeSource});
}

} // namespace Bramblewick::MergePackage
