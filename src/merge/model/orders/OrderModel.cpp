/*
 * Keeps the open scripted and world orders matched with the board, fills free places with new
 * ones, and completes them. `Open` matches an order with the whole board once; after that the
 * matches stay right only if each change of a cell is reported through `TryAddCell` or
 * `TryRemoveCell`. Completing an order frees its place but does not refill it, which takes a call
 * of `TryGenerateOrder`. When a level has no scripted order left and none is open, that call also
 * raises the player's level.
 */
#include "merge/model/orders/OrderModel.h"

#include "engine/core/Lists.h"
#include "merge/model/MergeController.h"
#include "merge/model/surroundings/Surroundings.h"

namespace Bramblewick::MergePackage {

namespace {

OrderPtr FindOrder(const OrderList& orders, const std::string& key) {
    const auto found = std::ranges::find(orders, key, &Order::Key);
    return found == orders.end() ? nullptr : *found;
}

std::vector<OrderDataPtr> DataOf(const OrderList& orders) {
    std::vector<OrderDataPtr> records;
    std::ranges::transform(orders, std::back_inserter(records), &Order::GetData);
    return records;
}

// A saved record that is null or has an empty key stands for no order.
bool HasKey(const OrderDataPtr& data) {
    return data && !data->Key.empty();
}

// Has to run before `IdsOf`, which calls `WorldId` through every pointer.
std::vector<IWorldItem*> WithoutUnknown(std::vector<IWorldItem*> items) {
    std::erase(items, nullptr);
    return items;
}

std::vector<int> IdsOf(const std::vector<IWorldItem*>& items) {
    std::vector<int> ids;
    std::ranges::transform(items, std::back_inserter(ids), &IWorldItem::WorldId);
    return ids;
}

} // namespace

OrderModel::OrderModel(OrdersConfiguration configuration, const std::optional<OrdersState>& ordersState,
                       MergeModel& board, ItemsController& items, IInternalMergeController& controller)
    : mergeModel(board),
      itemsController(items),
      mergeController(controller),
      _orderConfiguration(std::move(configuration)) {
    // `GenerateOrder` reads the last level without a check, so an empty list is refused here.
    if (_orderConfiguration.Levels.empty()) {
        throw std::runtime_error("The orders configuration has no level");
    }
    if (ordersState) {
        Restore(*ordersState);
    }
    currentOrderLevel = _orderConfiguration.GetConfigForLevel(mergeModel.Level);
}

void OrderModel::Restore(const OrdersState& state) {
    if (HasKey(state.ClearBoardOrder)) {
        // Built directly and not through `Open`, so it is not matched with the board and its items
        // do not count as encountered.
        clearBoardOrder = std::make_shared<Order>(state.ClearBoardOrder);
        clearBoardOrderRegeneration = DateTime(state.ClearBoarOrderRegeneration, DateTimeKind::Utc);
    }
    completedOrders = state.CompletedOrders;
    for (const OrderDataPtr& data : state.CurrentOrders) {
        if (data) {
            currentOrders.push_back(Open(data));
        }
    }
    for (const OrderDataPtr& data : state.WorldOrders) {
        if (HasKey(data)) {
            UpdatePersonage(*_worldOrders.emplace_back(Open(data)));
        }
    }
}

// The state shares the data of the open orders instead of copying it. Without a clear-board order
// it holds null, which `Restore` skips.
OrdersState OrderModel::GetSaveData() const {
    return {.CompletedOrders = completedOrders,
            .CurrentOrders = DataOf(currentOrders),
            .ClearBoarOrderRegeneration = clearBoardOrderRegeneration.Ticks(),
            .ClearBoardOrder = clearBoardOrder ? clearBoardOrder->GetData() : nullptr,
            .WorldOrders = DataOf(_worldOrders)};
}

OrderPtr OrderModel::Open(OrderDataPtr data) {
    auto order = std::make_shared<Order>(std::move(data));
    // The board may already hold what the order wants, so a new order can be completable from the
    // start.
    InitialCheck(*order);
    UpdateMergeChainsData(*order);
    return order;
}

void OrderModel::InitialCheck(Order& order) const {
    for (const CellPtr& cell : mergeModel.GetBoard()) {
        order.AddCellToTarget(cell);
    }
}

void OrderModel::UpdateMergeChainsData(const Order& order) {
    std::vector<std::string> keys;
    std::ranges::transform(order.GetData()->Items, std::back_inserter(keys), &OrderItem::ItemId);
    itemsController.UpdateChainsEncounteredItems(keys);
}

// Keeps the person that the order already has and marks them as used, or else picks an unused one.
// The choice is written into the shared order data, so the next save includes it.
void OrderModel::UpdatePersonage(const Order& order) {
    OrderData& data = *order.GetData();
    IWorldMap* world = Surroundings::Current().World.Get();
    if (!data.WorldProducerOrder || !world) {
        return;
    }
    if (IWorldPerson* person = data.WorldPerson.Get()) {
        world->SetUsedWorldPerson(person);
    } else {
        data.WorldPerson = world->GetUnusedWorldPerson();
    }
}

OrderList OrderModel::TryAddCell(const CellPtr& cell) {
    return ChangeMatches(&Order::AddCellToTarget, cell);
}

OrderList OrderModel::TryRemoveCell(const CellPtr& cell) {
    return ChangeMatches(&Order::RemoveCellFromTarget, cell);
}

// One walk serves both adding and removing. It does not stop at the first hit, since one cell may
// match several orders; the result lists scripted orders before world orders.
OrderList OrderModel::ChangeMatches(bool (Order::*change)(const CellPtr&), const CellPtr& cell) {
    OrderList affected;
    for (const OrderList* orders : {&currentOrders, &_worldOrders}) {
        for (const OrderPtr& order : *orders) {
            if (std::invoke(change, order, cell)) {
                affected.push_back(order);
            }
        }
    }
    return affected;
}

// Goes by the completed keys alone, so a world order counts only if its key starts with
// `WorldOrderPrefix`.
bool OrderModel::HasCompletedFirstWorldOrder() const {
    return std::ranges::any_of(completedOrders,
                               [](const std::string& key) { return key.starts_with(WorldOrderPrefix); });
}

const std::vector<OrderDataPtr>& OrderModel::GetAllOrdersForCurrentLevel() const {
    return currentOrderLevel->ScriptedOrders;
}

std::vector<OrderDataPtr> OrderModel::GetIncompleteOrdersForCurrentLevel() const {
    // A copy of the list, so the erasing below leaves the configuration as it is. Orders that are
    // open now stay in the result.
    std::vector<OrderDataPtr> incomplete = currentOrderLevel->ScriptedOrders;
    std::erase_if(incomplete, [this](const OrderDataPtr& data) { return Lists::Contains(completedOrders, data->Key); });
    return incomplete;
}

OrderList OrderModel::TryGenerateOrder(bool worldOrder) {
    OrderList generated;
    const int levelBefore = mergeModel.Level;
    for (auto places = MaxScriptedOrders - std::ssize(currentOrders); places > 0; --places) {
        // Only a first attempt may raise the level, so the turns after a rise count as second ones.
        if (OrderPtr order = GenerateOrder(mergeModel.Level == levelBefore ? 0 : 1)) {
            generated.push_back(std::move(order));
        }
    }
    if (!worldOrder) {
        return generated;
    }
    // Read only after the scripted orders, because they may have raised the level and replaced
    // `currentOrderLevel`.
    const int maxWorldOrders = currentOrderLevel->GenerationData.MaxSimultaneousOrders;
    // The count is signed: with 3 open and a maximum of 2 it starts at -1 and the loop does not
    // run.
    for (auto places = maxWorldOrders - std::ssize(_worldOrders); places > 0; --places) {
        if (const OrderPtr order = GenerateWorldOrder()) {
            // `GenerateOrder` adds its order to `currentOrders` itself, while a world order is
            // added here.
            _worldOrders.push_back(order);
            generated.push_back(order);
        }
    }
    return generated;
}

// Opens the first scripted order of the level that is neither completed nor open. If there is
// none, a first attempt with no scripted order open raises the level and tries once more; the
// second attempt cannot raise it again, so one call climbs one level at most, even if the new
// level has no orders.
OrderPtr OrderModel::GenerateOrder(int attempt) {
    for (const OrderDataPtr& data : GetIncompleteOrdersForCurrentLevel()) {
        if (!FindOrder(currentOrders, data->Key)) {
            return currentOrders.emplace_back(Open(data));
        }
    }
    // With 10 as the last configured level, a player at 10 still rises to 11, but one at 11 stays
    // there.
    const bool pastLastLevel = mergeModel.Level > _orderConfiguration.Levels.back()->Level;
    if (attempt != 0 || !currentOrders.empty() || pastLastLevel) {
        return nullptr;
    }
    RaiseLevel();
    return GenerateOrder(attempt + 1);
}

void OrderModel::RaiseLevel() {
    const int level = ++mergeModel.Level;
    // Must be replaced before the second attempt, which reads its scripted orders from here.
    currentOrderLevel = _orderConfiguration.GetConfigForLevel(level);
    PlayerState{.CurrentLevel = level,
                .CurrentEnergy = mergeController.GetCurrencyAmount(CurrencyName::Energy),
                .CurrentCoins = mergeController.GetCurrencyAmount(CurrencyName::Coins)}
        .Store();
    Surroundings::Current().Host->UpdatePlayerLevel(level);
    // The popup waits until the world quest of the last order is reported complete.
    IBoardView::OnWorldQuestCompleteAction().Add(this, &OrderModel::ShowAreaComplete);
}

void OrderModel::ShowAreaComplete() {
    // Removed first, so one rise of the level shows the popup once. The board and the popups may
    // be absent, but the tasks are checked in any case.
    IBoardView::OnWorldQuestCompleteAction().Remove(this, &OrderModel::ShowAreaComplete);
    MergeController& hosted = Surroundings::HostedController();
    if (IBoardView* board = hosted.BoardController()) {
        board->ChangeBoardDisplay(true);
    }
    if (IMergePopups* popups = Surroundings::Current().Popups.Get()) {
        popups->ShowAreaCompletePopup();
    }
    hosted.TaskController()->CheckNewlyAvailableTaskOnLevelUp();
}

OrderPtr OrderModel::TryCompleteOrder(const std::string& orderId) {
    // An unknown id falls through to the world orders, is not found there either, and ends in the
    // null below.
    OrderList& home = FindOrder(currentOrders, orderId) ? currentOrders : _worldOrders;
    OrderPtr order = FindOrder(home, orderId);
    if (!order || !order->CanBeCompleted()) {
        return nullptr;
    }
    for (const CellPtr& cell : order->CompletionCells()) {
        cell->MarkForRemoval();
    }
    const OrderData& data = *order->GetData();
    PayRewards(data);
    StartReveal(data);
    if (IWorldPerson* person = data.WorldPerson.Get()) {
        person->OrderCompleted();
    }
    // From here on `GetIncompleteOrdersForCurrentLevel` leaves the order out, so it is not opened
    // again.
    completedOrders.push_back(data.Key);
    // The order must leave its list before the loop below. `TryRemoveCell` would otherwise reach
    // it too and rebuild the very `CompletionCells` that the loop walks. As it is, the loop only
    // takes the cells from the other orders, and `order` keeps the data alive.
    std::erase(home, order);
    for (const CellPtr& cell : order->CompletionCells()) {
        TryRemoveCell(cell);
    }
    return order;
}

// A currency reward of 50 adds 50, but an item reward puts down one item, so two items need two
// entries.
void OrderModel::PayRewards(const OrderData& data) {
    for (const OrderReward& reward : data.Rewards) {
        if (reward.Type == OrderRewardType::Currency) {
            mergeController.AddCurrency(reward.RewardName, reward.RewardCount);
        } else if (reward.Type == OrderRewardType::Item) {
            mergeController.PutToNonInventory(reward.RewardName);
        }
    }
}

void OrderModel::StartReveal(const OrderData& data) {
    const auto items = WithoutUnknown(data.GetWorldItems());
    if (items.empty()) {
        // With nothing to reveal, the arrival of an item's animation raises the quest-complete
        // event instead. The extra world items are left out in this case.
        IBoardView::OnCellItemAnimatedToWorld().Add(this, &OrderModel::OnWorldOrderAnimatedToWorld);
        return;
    }
    const auto extraIds = IdsOf(WithoutUnknown(data.GetExtraWorldItems()));
    auto allIds = IdsOf(items);
    Lists::Append(allIds, extraIds);

    IWorldMap& world = *Surroundings::Current().World;
    // The ids of the main and the extra items are stored together, before the map is told to show
    // the reveal.
    world.StoreWorldItems(allIds);
    world.QuestComplete(items, extraIds);
}

void OrderModel::OnWorldOrderAnimatedToWorld(const std::string&) {
    // Removed before raising, so when several items fly to the world only the first arrival
    // reports the quest as complete.
    IBoardView::OnCellItemAnimatedToWorld().Remove(this, &OrderModel::OnWorldOrderAnimatedToWorld);
    IBoardView::OnWorldQuestCompleteAction().Raise();
}

} // namespace Bramblewick::MergePackage
