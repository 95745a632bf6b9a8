/*
 * Offers the console's actions, which act on the running board, rewrite what is stored or provoke
 * a failure. The rewriting ones overwrite the world, board and player entries in the preferences,
 * delete the entry of the tasks and then ask the program to quit. A jump to an area first works
 * out which orders and world items belong to the earlier levels and stores those as done.
 */
#include "game/debug/DebugOptions.h"

#include "engine/data/Preferences.h"
#include "engine/data/Serialize.h"
#include "engine/platform/Application.h"
#include "game/debug/DebugOptionRegistry.h"
#include "game/host/BootManager.h"
#include "game/world/WorldController.h"
#include "merge/model/MergeController.h"
#include "merge/model/config/AssetConfigProvider.h"
#include "merge/model/surroundings/Surroundings.h"
#include "telemetry/services/Services.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

constexpr int GiftAmount = 100;
constexpr int BalanceAfterJump = 100;

/// The world items that tasks revealed are no longer stored, so the tasks have to be on offer again.
void ForgetTasksAndQuit() {
    Preferences::DeleteKey(TaskController::SAVE_DATA_KEY);
    Runtime::Current().RequestQuit();
}

// Appends to what `ids` holds already, so that calls for several orders add up. Null entries are
// left out.
void AppendIds(const std::vector<IWorldItem*>& items, std::vector<int>& ids) {
    for (const IWorldItem* item : items) {
        if (item) {
            ids.push_back(item->WorldId());
        }
    }
}

} // namespace

DebugOptions& DebugOptions::Instance() {
    return Service<DebugOptions>();
}

void DebugOptions::RegisterWith(DebugOptionRegistry& registry) {
    // The entry keeps a pointer to this object, not a copy, so the object must live for as long as
    // the registry's entries can be run.
    const auto add = [&](const char* name, void (DebugOptions::*action)()) {
        registry.Options.push_back({"Options", "Global", name, [this, action] { (this->*action)(); }});
    };
    add("GiveAllQuestItems", &DebugOptions::GiveAllQuestItems);
    add("ResetAllSaveData", &DebugOptions::ResetAllSaveData);
    add("SetToArea2", &DebugOptions::SetToArea2);
    add("SetToArea3", &DebugOptions::SetToArea3);
    add("SetToArea4", &DebugOptions::SetToArea4);
    add("SetToArea5", &DebugOptions::SetToArea5);
    add("GiveEnergy", &DebugOptions::GiveEnergy);
    add("GiveCoins", &DebugOptions::GiveCoins);
    add("ForceCrash", &DebugOptions::ForceCrash);
    add("ForceCrash2", &DebugOptions::ForceCrash2);
    add("ForceNativeError", &DebugOptions::ForceNativeError);
    add("ForceNonFatal", &DebugOptions::ForceNonFatal);
}

void DebugOptions::GiveAllQuestItems() {
    MergeController& board = Surroundings::HostedController();
    // World orders are joined to the others in a list of its own, so creating items below cannot
    // disturb the loop over it.
    OrderList orders = board.GetOrdersList();
    std::ranges::copy(board.GetWorldOrders(), std::back_inserter(orders));
    for (const OrderPtr& order : orders) {
        for (const OrderItem& entry : order->GetData()->Items) {
            // An id for which no item comes back is passed over, and the remaining entries still
            // get theirs.
            if (const ItemPtr item = board.ItemsController()->CreateItem(entry.ItemId, nullptr, false)) {
                board.CreateItem(nullptr, item);
            }
        }
    }
}

void DebugOptions::GiveEnergy() {
    Surroundings::HostedController().UpdateCurrency(CurrencyName::Energy, GiftAmount, "Debug");
}

void DebugOptions::GiveCoins() {
    Surroundings::HostedController().UpdateCurrency(CurrencyName::Coins, GiftAmount, "Debug");
}

void DebugOptions::ResetAllSaveData() {
    Preferences::SetString(WorldController::WorldStateKey, "");
    // Goes through the boot manager, not straight to the preferences, because that also drops a
    // board change still waiting to be stored. Otherwise the pending save could write the old
    // board over this text.
    BootManager::StoreBoardText("");
    Preferences::SetString(PlayerState::PreferenceKey, "");
    ForgetTasksAndQuit();
}

void DebugOptions::JumpToArea(int level) {
    UpdateToArea(level);
    ForgetTasksAndQuit();
}

void DebugOptions::UpdateToArea(int level) {
    const AssetConfigProvider config;
    OrdersState orderState;
    std::vector<int> worldIds;
    // Levels below the target count as finished: a jump to 4 gathers levels 1, 2 and 3. A level
    // without a configuration adds nothing.
    for (int finished = 1; finished < level; ++finished) {
        if (const OrderLevelPtr orders = config.GetOrdersConfig().GetConfigForLevel(finished)) {
            UpdateCompletedOrdersAndWorldIds(*orders, orderState.CompletedOrders, worldIds);
        }
    }
    UpdatePlayerSaves(orderState, worldIds, level);
}

void DebugOptions::UpdateCompletedOrdersAndWorldIds(const OrderLevel& currentLevel,
                                                    std::vector<std::string>& completedOrders,
                                                    std::vector<int>& completedWorldIds) {
    for (const OrderDataPtr& order : currentLevel.ScriptedOrders) {
        completedOrders.push_back(order->Key);
        AppendIds(order->GetWorldItems(), completedWorldIds);
        AppendIds(order->GetExtraWorldItems(), completedWorldIds);
    }
}

void DebugOptions::UpdatePlayerSaves(const OrdersState& orderState, const std::vector<int>& completeWorldIds,
                                     int currentLevel) {
    // Starts from the live board and swaps only the order state, so the rest of the save stays as
    // it is being played.
    MergePlayerState save = Surroundings::HostedController().GetSaveData();
    save.OrdersState = orderState;
    BootManager::StoreBoardText(save.ToText());
    Preferences::SetString(WorldController::WorldStateKey, ToJson(completeWorldIds));
    // Both balances are set to 100 whatever the player had; nothing is added to the old ones.
    const PlayerState player{
        .CurrentLevel = currentLevel, .CurrentEnergy = BalanceAfterJump, .CurrentCoins = BalanceAfterJump};
    player.Store();
}

void DebugOptions::ForceCrash() {
    Application::ForceCrash();
}

void DebugOptions::ForceCrash2() {
    throw std::runtime_error("Force crash 2");
}

void DebugOptions::ForceNativeError() {
    Application::ForceNativeError("NativeErrorTest");
}

void DebugOptions::ForceNonFatal() {
    // The first exception is only handed to the crash reports. The second, of another type, really
    // leaves this method for whoever ran the action.
    Telemetry::CrashReports().LogException(std::make_exception_ptr(std::runtime_error("forced non fatal")));
    throw std::out_of_range("Index out of range");
}

} // namespace Bramblewick
