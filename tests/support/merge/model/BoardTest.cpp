/*
 * Sets up a merge controller among fake neighbours and writes what it reports into one journal.
 * The constructor prepares the designer data, registers the types, builds the scene and subscribes
 * to the events. Start then installs the data as assets and plays, in that order, because the run
 * reads its configuration from those assets. Each board update is also saved through the fake
 * host, and Play hands the saved text back to the controller, which is how a run continues after a
 * restart.
 */
#include "support/merge/model/BoardTest.h"

#include "engine/data/Assets.h"
#include "merge/model/Registration.h"
#include "merge/model/config/AssetConfigProvider.h"
#include "merge/model/config/ConfigAssets.h"
#include "merge/model/config/SettingsController.h"

#include <sstream>

namespace Bramblewick::MergePackage {

namespace {

constexpr float ExactFrame = 0.125f;

MergeChain ChainOf(const std::string& key, const std::vector<std::string>& itemKeys) {
    MergeChain chain{.Key = key};
    for (const std::string& itemKey : itemKeys) {
        // The level is the chain's size before the item is added, so wheat gets 0, dough 1, bread
        // 2 and pie 3.
        chain.ItemsChain.push_back({.Key = itemKey,
                                    .IconName = itemKey + "-icon",
                                    .Level = static_cast<int>(chain.ItemsChain.size()),
                                    .ChainKey = key,
                                    .CanBeDeleted = true,
                                    .SellPrice = 3});
    }
    return chain;
}

// Reads one cell of the row notation. "m:dough" is a locked dough that a merge frees, "3:bread"
// needs level 3, and "m:." is a locked empty cell. A prefix other than m or n is taken as a single
// digit, so levels above 9 cannot be written.
CellData ParseCell(std::string token, int x, int y) {
    CellData cell{.Condition = std::make_shared<CellUnlockConditions>(), .X = x, .Y = y};
    if (token.size() > 2 && token[1] == ':') {
        cell.IsLocked = true;
        *cell.Condition = token[0] == 'm'   ? CellUnlockConditions{UnlockCondition::Merge}
                          : token[0] == 'n' ? CellUnlockConditions{UnlockCondition::NeighbourMerge}
                                            : CellUnlockConditions{UnlockCondition::LevelAchieved, token[0] - '0'};
        token.erase(0, 2);
    }
    cell.ItemKey = token == "." ? "" : token;
    return cell;
}

BoardState ParseBoard(const std::vector<std::string>& rows) {
    BoardState state{.SizeY = static_cast<int>(rows.size())};
    for (int y = 0; y < state.SizeY; ++y) {
        std::istringstream row(rows[y]);
        // SizeX doubles as the x counter of the current row, so it starts again at 0 and ends as
        // the length of the last row. Rows must therefore be equally long.
        state.SizeX = 0;
        for (std::string token; row >> token;) {
            state.Cells.push_back(ParseCell(token, state.SizeX++, y));
        }
    }
    return state;
}

// The reverse of ParseCell, so that a board can be compared with the text it was made from. The
// condition of an unlocked cell is left out.
std::string CellText(const Cell& cell) {
    const std::string item = cell.Item() ? cell.Item()->Config().Key : ".";
    const CellUnlockConditions& lock = cell.Condition();
    if (!cell.IsLocked()) {
        return item;
    }
    if (lock.UnlockWith == UnlockCondition::LevelAchieved) {
        return fmt::format("{0}:{1}", lock.LevelRequired, item);
    }
    return (lock.UnlockWith == UnlockCondition::Merge ? "m:" : "n:") + item;
}

/// Such as "Merged 0,0 1,0 + Unlocked".
std::string UpdateText(const BoardUpdate& update) {
    std::string text;
    for (const auto& [action, cells] : update) {
        // A missing list is marked, which keeps it apart from an empty one; both would otherwise
        // print as the bare action name.
        text += (text.empty() ? "" : " + ") + EnumName(action) + (cells ? "" : " (no list)");
        for (const CellPtr& cell : cells.value_or(CellList())) {
            text += cell ? fmt::format(" {0},{1}", cell->X(), cell->Y()) : " null";
        }
    }
    return text;
}

template <class Owner, class Value>
void SetField(const Ref<Owner>& owner, std::string_view name, const Value& value) {
    // The field is found by name in the type's record, which is how private fields such as
    // _boardController are reached. This is why the types are registered before BuildScene runs.
    RecordTypeOf<Owner>().FindField(name)->Set(owner.Get(), value);
}

// The delays are all multiples of the 0.125 s frame, so Wait can stop exactly on each of them.
std::shared_ptr<BWSettingsData> Tuning() {
    auto tuning = Assets::Create<BWSettingsData>();
    tuning->BoardToWorldSettings.CompleteQuestItemAnimDelay = 1;
    tuning->BoardToWorldSettings.MovementTime = 2;
    tuning->BoardToWorldSettings.MultipleWorldItemDelay = 0.5f;
    tuning->EconomyDisplaySettings.CoinAnimDelay = 3;
    tuning->EconomyDisplaySettings.CoinAnimDelayWorldProducerOrder = 4;
    return tuning;
}

} // namespace

BoardTest::BoardTest() {
    Chains = {ChainOf("Food", {"wheat", "dough", "bread", "pie"}), ChainOf("Wood", {"twig", "log", "plank"}),
              ChainOf("Mill", {"mill"}), ChainOf("Sack", {"sack"}), ChainOf("Prize", {"coin", "bolt", "gem"})};
    Config("bread").RewardOnMerge = true;
    Config("bread").RewardOnMergeItemKey = "coin";
    // The prizes are found as the last chain, so Prize must stay at the end of the list above.
    for (ItemConfig& prize : Chains.back().ItemsChain) {
        prize.IsCollectable = true;
        // The level doubles as the reward type: coin is 0, bolt 1 and gem 2. The order of the
        // chain must follow the values of the enum.
        prize.RewardType = static_cast<RewardType>(prize.Level);
        prize.RewardAmount = 5;
    }
    Config("mill").IsProducer = Config("sack").IsProducer = true;
    Config("mill").CanBeDeleted = false;
    Config("mill").Production = {{{"wheat", 1}}, 60, 3, ProductionParams::UnlimitedRecharges, 10};
    Config("sack").Production = {{{"twig", 1}}, 60, 2, 1, 10};

    RegisterMergeModelTypes();
    BuildScene();
    Listen();
}

void BoardTest::BuildScene() {
    const auto root = SceneObject::Create("Game");
    Badge = SceneObject::Create("Badge", root);
    Game = root->Add<FakeGame>(_journal);
    World = root->Add<FakeWorld>(_journal);
    // The fake host needs the controller too, because its SaveBoardState asks the controller for
    // the data to store.
    Game->Controller = Merge = root->Add<MergeController>();
    SetField(Merge, "_boardController", Ref<IBoardView>(Game));
    SetField(Merge, "_areaProgress", Ref<IAreaProgress>(Game));
    SetField(Merge, "_newTaskNotification", Badge);
    SetField(root->Add<SettingsController>(), "_settingsData", Tuning());
    // One FakeGame fills every role but the world's. The whole record is replaced, so after a
    // restart nothing in it refers to the previous scene.
    Surroundings::Current() = {.Host = Game, .World = World, .Camera = Game, .Popups = Game, .Tutorial = Game};
}

void BoardTest::Listen() {
    const Living* owner = Game.Get();
    Merge->OnBoardUpdated.Add(owner, [this](const BoardUpdate& update) {
        _journal.push_back(UpdateText(update));
        // Saving here keeps the stored text level with the board, so a restart at any later moment
        // resumes from the last update.
        Game->SaveBoardState();
    });
    Merge->OnCurrenciesUpdated.Add(owner, [this](const auto& data) { _journal.push_back("$" + data.ChangeSource); });
    Merge->OnOrdersUpdated.Add(owner, [this](const OrderList& orders, bool, bool) {
        _journal.push_back(fmt::format("orders({0})", fmt::join(KeysOf(orders), " ")));
    });
    Merge->OnBoardGenerated.Add(owner, [this](const auto&, const auto&) { _journal.push_back("board generated"); });
    Merge->OnOutOfEnergy.Add(owner, [this] { _journal.push_back("out of energy"); });
    Merge->OnInventoryCellPurchase.Add(owner, [this] { _journal.push_back("slot bought"); });
    MergeController::OnItemProduced().Add(owner, [this] { _journal.push_back("produced"); });
    MergeController::OnItemMerged().Add(owner, [this] { _journal.push_back("merged"); });
    MergeController::OnOrderCompleted().Add(
        owner, [this](const auto& order) { _journal.push_back("completed " + order->Key()); });
}

void BoardTest::InstallAssets(const Rows& rows) {
    using namespace Configuration::Assets;
    _initialRows = rows;
    if (Orders.Levels.empty()) {
        // Adds level 0 alone, which the default player at level 1 has already passed.
        LevelConfig(0);
    }
    Assets::Create<BoardConfigAsset>(AssetConfigProvider::BOARD_CONFIG_PATH)->BoardConfig.InitialState =
        ToJson(ParseBoard(rows));
    Assets::Create<MergeChainsAsset>(AssetConfigProvider::CHAINS_CONFIG_PATH)->Chains = Chains;
    Assets::Create<InventoryConfigAsset>(AssetConfigProvider::INVENTORY_CONFIG_PATH)->SetConfig(Slots);
    Assets::Create<OrdersConfigurationAsset>(AssetConfigProvider::ORDERS_CONFIG_PATH)->SetConfig(Orders);
    Assets::Create<TasksConfigurationAsset>(AssetConfigProvider::TASKS_CONFIG_PATH)->SetConfig(TaskLevels);
}

void BoardTest::Play(CancellationToken token) {
    // A stored record wins over NewPlayer, so changing NewPlayer has no effect once a record
    // exists.
    const PlayerState player = Game->Player = PlayerState::Load().value_or(NewPlayer);
    Result = Merge->PlayMerge(
        {player.CurrentLevel, player.CurrentEnergy, player.CurrentCoins, Gems}, std::move(token), SaveText(),
        {.PlaySound = [this](MergeSounds sound) { _journal.push_back("sound " + EnumName(sound)); },
         .LogAnalyticsEvent =
             [this](const std::string& name, const std::optional<AnalyticsParameters>& parameters) {
                 // When parameters are given they must hold a string under "eventInfo"; a missing
                 // key or another type throws.
                 Analytics.push_back(parameters ? name + " " + std::get<std::string>(parameters->at("eventInfo"))
                                                : name);
             }});
    // Raised by hand because FakeGame, which stands in for the board view, never raises it.
    IBoardView::OnBoardCreated().Raise();
}

void BoardTest::Start(const Rows& rows) {
    InstallAssets(rows);
    Play();
    // Drops the lines of the start itself. Analytics is not cleared, so events logged during the
    // start stay in it.
    _journal.clear();
}

void BoardTest::OnRestarted() {
    BuildScene();
    Listen();
    // A copy is passed because InstallAssets assigns its argument to _initialRows.
    Start(Rows(_initialRows));
}

void BoardTest::Wait(float seconds) {
    // Runs whole frames until the time is reached, so other lengths are rounded up: 1 s takes 8
    // frames, and 0.3 s takes 3 frames, or 0.375 s.
    for (float elapsed = 0; elapsed < seconds; elapsed += ExactFrame) {
        RunFrame(ExactFrame);
    }
}

BoardTest::Rows BoardTest::Board() const {
    Rows rows(Merge->MergeModel().GetBoard().SizeY());
    for (const CellPtr& cell : Merge->MergeModel().GetBoard()) {
        // Text is appended as the cells come, so this relies on the model listing the cells of a
        // row by rising x.
        rows[cell->Y()] += (cell->X() == 0 ? "" : " ") + CellText(*cell);
    }
    return rows;
}

std::vector<std::string> BoardTest::KeysOf(const OrderList& orders) {
    std::vector<std::string> keys;
    std::ranges::transform(orders, std::back_inserter(keys), &Order::Key);
    return keys;
}

void BoardTest::Use(int x, int y) {
    Merge->Select(x, y);
    // Cleared between the two calls, so the journal holds what the tap caused and nothing from the
    // selection.
    _journal.clear();
    Merge->HandleTap(x, y);
}

// Gives the entry in Chains itself, for changes in place. The reference is lost when the chains
// are reassigned or grow, and an unknown key throws.
ItemConfig& BoardTest::Config(const std::string& itemKey) {
    for (MergeChain& chain : Chains) {
        if (const auto found = std::ranges::find(chain.ItemsChain, itemKey, &ItemConfig::Key);
            found != chain.ItemsChain.end()) {
            return *found;
        }
    }
    throw std::invalid_argument("No test chain holds " + itemKey);
}

// Finds the level or adds an empty one. Levels are held by shared pointers, so the reference stays
// good when more levels are added.
OrderLevel& BoardTest::LevelConfig(int level) {
    const auto found = std::ranges::find(Orders.Levels, level, &OrderLevel::Level);
    return found != Orders.Levels.end() ? **found : *Orders.Levels.emplace_back(std::make_shared<OrderLevel>(level));
}

// Each key makes its own entry with a count of 1, so naming wheat twice gives two entries, not one
// with a count of 2. The returned order may be changed further before the assets are installed.
OrderData& BoardTest::AddOrder(int level, const std::string& key, const std::vector<std::string>& itemKeys) {
    OrderData& order = *LevelConfig(level).ScriptedOrders.emplace_back(std::make_shared<OrderData>(key));
    for (const std::string& itemKey : itemKeys) {
        order.Items.push_back({.ItemId = itemKey, .Count = 1});
    }
    order.Rewards = {{OrderRewardType::Currency, CurrencyName::Coins, 10}};
    return order;
}

} // namespace Bramblewick::MergePackage
