#pragma once

#include "engine/core/Clock.h"
#include "support/engine/EngineTest.h"
#include "support/merge/model/FakeSurroundings.h"

namespace Bramblewick::MergePackage {

/// A merge controller on a small board, with designer data that the test may change before `Start`.
///
/// The chains are wheat < dough < bread < pie and twig < log < plank. A merge that makes bread drops a coin, which is
/// collected for 5 Coins; a bolt gives 5 Energy and a gem 5 Gems. The mill makes wheat in batches of three for ever,
/// with a recharge of 60 s at 10 s per coin; the sack makes two twigs and is gone. Everything but the mill sells for 3.
/// Delivery waits 1 s, and 2 s more for a moving camera; coins wait 3 s (4 s for a world order) plus 0.5 s per later
/// item.
class BoardTest : public EngineTest {
protected:
    using Rows = std::vector<std::string>;

    BoardTest();

    /// Rows are listed from y = 0. A cell is "." or an item key, after "m:" for a merge lock, "n:" for a neighbour lock
    /// or a digit and ":" for a level lock. The journal is empty afterwards.
    void Start(const Rows& rows);
    /// After a `Restart` the game is started again, from what it stored.
    void OnRestarted() override;
    /// Makes the controller and its stand-in neighbours.
    void BuildScene();
    /// The two halves of `Start`: the assets, and a run from what is stored.
    void InstallAssets(const Rows& rows);
    void Play(CancellationToken token = {});
    /// Runs frames of an eighth of a second, which add up exactly.
    void Wait(float seconds);

    /// The board in the notation of `Start`.
    [[nodiscard]] Rows Board() const;
    [[nodiscard]] CellPtr At(int x, int y) const { return Merge->MergeModel().GetCell(x, y); }
    [[nodiscard]] int Coins() const { return Merge->GetCurrencyAmount(CurrencyName::Coins); }
    [[nodiscard]] int Energy() const { return Merge->GetCurrencyAmount(CurrencyName::Energy); }
    [[nodiscard]] static std::string SaveText() { return Preferences::GetString(MergePlayerState::PreferenceKey); }
    [[nodiscard]] static std::vector<std::string> KeysOf(const OrderList& orders);

    /// Takes what has been heard since the last call.
    Journal Heard() { return std::exchange(_journal, {}); }
    /// Selects the cell, forgets what was heard, and taps it.
    void Use(int x, int y);
    void Drag(Vec2i from, Vec2i to) { Merge->HandleDrag(from, to); }

    ItemConfig& Config(const std::string& itemKey);
    OrderLevel& LevelConfig(int level);
    /// A scripted order that pays 10 Coins.
    OrderData& AddOrder(int level, const std::string& key, const std::vector<std::string>& itemKeys);

    std::vector<MergeChain> Chains;
    InventoryConfig Slots{.InitialSlotsCount = 3, .MaxSlotsCount = 5, .SlotsPrices = {0, 0, 0, 50, 80}};
    /// Without a level from the test, the player is past the last one and has no orders.
    OrdersConfiguration Orders;
    TasksConfiguration TaskLevels;
    /// Used unless a record is stored.
    PlayerState NewPlayer{.CurrentLevel = 1, .CurrentEnergy = 100, .CurrentCoins = 0};
    int Gems = 0;

    Ref<MergeController> Merge;
    Ref<FakeGame> Game;
    Ref<FakeWorld> World;
    Ref<SceneObject> Badge;
    Async<MergeResult> Result;
    /// The names of the analytics events that reached the host; a first-time event is listed by its info.
    Journal Analytics;

private:
    void Listen();

    Journal _journal;
    Rows _initialRows;
};

} // namespace Bramblewick::MergePackage
