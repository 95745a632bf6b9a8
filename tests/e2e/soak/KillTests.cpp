/*
 * Kills a playing game without warning, again and again, and checks that the next start finds the
 * progress of the last stored frame. A child process plays by itself and notes its progress in a
 * Journal in shared memory, recording it before a frame is stored and marking it afterwards. The
 * parent watches the journal's counters to choose the instant of the kill, then starts the game
 * itself on the same data folder and compares. What it finds becomes the baseline of the next
 * kill, so PlayAndKill and ExpectTheGameToResume have to alternate.
 */
#include "apps/ServerChoice.h"
#include "e2e/ChildProcess.h"
#include "e2e/LongRun.h"
#include "e2e/soak/Gifts.h"
#include "engine/core/Random.h"
#include "engine/data/Serialize.h"
#include "engine/scene/Scenes.h"
#include "game/startup/Launch.h"
#include "merge/model/config/AssetConfigProvider.h"
#include "support/game/GameSceneTest.h"
#include "support/game/ScriptedPlayer.h"

#include <sys/mman.h>

#include <csignal>
#include <thread>

namespace Bramblewick {
namespace {

using namespace MergePackage;

/// What the playing process tells the test, in memory that both share and that outlasts a kill.
struct Journal {
    /// The progress at the end of a frame that is not stored yet.
    void Record(const std::string& progress) {
        // Fills the one slot that neither Latest() nor BeforeLatest() reads: with _recorded at 4
        // this is slot 1, while those two read 0 and 2. The text and its closing zero have to fit
        // into the 65536 bytes of a slot.
        std::ranges::copy_n(progress.c_str(), std::ssize(progress) + 1, _progress[_recorded % Slots].data());
        // Counts up only after the copy, so a kill in the middle of it leaves both readable slots
        // whole.
        ++_recorded;
    }

    // Recording the same text again makes Latest() and BeforeLatest() equal, which leaves a single
    // acceptable answer after a kill.
    void MarkAsStored() { Record(Latest()); }

    /// The two differ only while a frame is being stored, when either may be on the disk.
    [[nodiscard]] std::string Latest() const { return _progress[(_recorded + Slots - 1) % Slots].data(); }
    [[nodiscard]] std::string BeforeLatest() const { return _progress[(_recorded + Slots - 2) % Slots].data(); }

    // The child raises the three counters and the parent polls them. PlayAndKill sets them back to
    // zero, so they count for one child only.
    std::atomic<int> Frames = 0;
    std::atomic<int> Orders = 0;
    std::atomic<int> Tasks = 0;
    // Cuts the parent's waits short, and makes the next PlayAndKill begin a new game.
    std::atomic<bool> GameFinished = false;

private:
    /// The third is the one that a kill may leave half written.
    static constexpr int Slots = 3;

    std::array<std::array<char, 1 << 16>, Slots> _progress{};
    std::atomic<int> _recorded = 0;
};

std::shared_ptr<Journal> NewSharedJournal() {
    // Has to be mapped before the child starts. MAP_SHARED lets the child's writes reach the
    // parent, where a private mapping would give the child its own copy of each page it writes.
    void* memory = mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // The deleter unmaps without running a destructor, which is enough while Journal holds nothing
    // but arrays and atomics.
    return {new (memory) Journal, [](Journal* journal) { munmap(journal, sizeof(Journal)); }};
}

/// A copy of the test process plays the game, with the local server inside it as in the real program, and gets
/// SIGKILL. The test then starts the game on what is left.
class KillTest : public GameSceneTest, public testing::WithParamInterface<int> {
protected:
    enum class Moment { StartUp, OrderCompletion, Reveal, TaskPurchase, AnyTime };

    void OnRestarted() override { Launch(_server.emplace().Connect({.AssetFolder = Assets()}), LoadingSceneName); }

    // Lets a child play until the wanted moment and kills it there. The parent's own game and
    // server are shut down first, so that only the child plays on the data folder.
    void PlayAndKill(Moment moment) {
        QuitWithServer();
        // With no orders left there would be nothing more to wait for, so the data folder and the
        // journal both start afresh. One without the other would compare a new game with old
        // progress.
        if (_journal->GameFinished) {
            remove_all(DataFolder());
            _journal = NewSharedJournal();
        }
        _journal->Frames = _journal->Orders = _journal->Tasks = 0;
        // Drawn before the child copies _dice. What the child rolls later does not advance the
        // parent's dice.
        const int seed = _dice.Below(1'000'000);
        ChildProcess game([&] { PlayForEver(seed); });

        // Also stops waiting when the game is finished or the child has ended, as the condition
        // might then never come true.
        const auto await = [&](const std::function<bool()>& condition) {
            const auto isTime = [&] { return condition() || _journal->GameFinished || game.HasEnded(); };
            EXPECT_TRUE(Eventually(isTime, std::chrono::minutes(10)));
        };
        // Moments that need no order or purchase pass these two waits at once.
        await([&] { return (moment != Moment::OrderCompletion && moment != Moment::Reveal) || _journal->Orders > 0; });
        await([&] { return moment != Moment::TaskPurchase || _journal->Tasks > 0; });
        // Counts on from the frame seen now: with 412 frames played, a TaskPurchase kill waits for
        // frame 412, 413, 414 or 415.
        const int lastFrame = _journal->Frames + FramesAfter(moment);
        await([&] { return _journal->Frames >= lastFrame; });
        // Up to 3 ms more, so that the kill is not tied to one point within a frame.
        std::this_thread::sleep_for(std::chrono::microseconds(_dice.Below(3000)));
        // A child that ended by itself, for example after logging an error, does not report
        // SIGKILL and fails here.
        ASSERT_EQ(game.Kill(), -SIGKILL) << "The game had ended by itself";
        _ordersPlayed += _journal->Orders;
        _tasksPlayed += _journal->Tasks;
    }

    // Starts the game on what the kill left and accepts one of two states: the last one known to
    // be stored, or the one that was being stored. An empty BeforeLatest() means that there is
    // nothing to compare with yet.
    void ExpectTheGameToResume() {
        Restart();
        ASSERT_TRUE(WaitUntil([this] {
            // An early kill can come before the terms were accepted, in which case they show up
            // again.
            if (Player::CanTap("Terms//Accept")) {
                Hand.Tap("Terms//Accept");
            }
            RunFrame(0.1f);
            return ScriptedPlayer::Level() > 0;
        }));
        const std::string progress = Progress();
        if (!_journal->BeforeLatest().empty() && progress != _journal->BeforeLatest()) {
            EXPECT_EQ(progress, _journal->Latest());
        }
        ExpectWorldAndLevelMatchWhatWasPaid();
        // The next child may die before it records anything, so this progress has to stand in both
        // readable slots.
        _journal->Record(progress);
        _journal->MarkAsStored();
    }

    // The game goes first, as it is connected to the server.
    void QuitWithServer() {
        Quit();
        _server.reset();
    }

    int _ordersPlayed = 0;
    int _tasksPlayed = 0;

private:
    static std::filesystem::path Assets() { return SourceFolder() / "assets"; }

    int FramesAfter(Moment moment) {
        using enum Moment;
        // Exclusive upper limits: OrderCompletion waits 0 or 1 more frames, StartUp 0 to 99.
        const std::map<Moment, int> limits{
            {StartUp, 100}, {OrderCompletion, 2}, {Reveal, 20}, {TaskPurchase, 4}, {AnyTime, 300}};
        return _dice.Below(limits.at(moment));
    }

    void PlayForEver(int seed) {
        Restart();
        Preferences::Open();
        Random::Seed(seed);
        const Living watcher;
        // Record has to run before the frame is stored and MarkAsStored after it. The other way
        // round, the journal would vouch for progress that is not on the disk.
        Runtime::Current().AddFrameStep(FramePhase::Destruction, &watcher, [this] { WriteJournal(); });
        Runtime::Current().AddFrameStep(FramePhase::Commit, &watcher, [this] { _journal->MarkAsStored(); });
        MergeController::OnOrderCompleted().Add(&watcher, [this](const OrderPtr&) { ++_journal->Orders; });
        Log::OnMessage().Add(&watcher, [](const LogMessage& message) {
            if (message.Level >= LogLevel::Error) {
                fmt::print(stderr, "The playing process logged: {0}\n", message.Text);
                // Leaves at once, without the cleanup of the test process that this is a copy of.
                // The parent sees that the child has ended.
                _exit(EXIT_FAILURE);
            }
        });

        ScriptedPlayer player(*this);
        static_cast<void>(player.PlayUntil([] { return true; }));
        Merge().OnCurrenciesUpdated.Add(
            &watcher, [this](const CurrenciesData& data) { _journal->Tasks += data.ChangeSource == "PurchaseTask"; });
        for (;; player.Step()) {
            _journal->GameFinished = Merge().GetOrdersList().empty();
            if (_dice.OneIn(8)) {
                GiveItemsOfAnOrder(_dice);
            }
        }
    }

    void WriteJournal() {
        if (BootManager::Instance()) {
            _journal->Record(Progress());
        }
        // Counts frames without a BootManager too, so that a StartUp kill can fall into the
        // loading.
        ++_journal->Frames;
    }

    /// All that the player has earned, read from the running game and not from what it has stored.
    static std::string Progress() {
        const MergePlayerState state = Merge().GetSaveData();
        std::string text = fmt::format("level {0}\ncoins {1}\nenergy {2}\ncompleted {3}\ninventory {4}\nqueue {5}\n",
                                       Merge().MergeModel().Level, Coins(), Energy(),
                                       fmt::join(state.OrdersState->CompletedOrders, " "), ToJson(state.Inventory),
                                       ToJson(state.NonInventory));
        for (const CellData& cell : state.BoardState.Cells) {
            // Items about to be removed do not count as progress.
            if (!cell.ItemKey.empty() && !cell.MarkedForRemoval) {
                text += fmt::format("{0},{1} {2}\n", cell.X, cell.Y, cell.ItemKey);
            }
        }
        return text + "tasks " + Preferences::GetString(TaskController::SAVE_DATA_KEY);
    }

    // Gathers the world objects of all completed orders and bought tasks, and expects exactly
    // those to be shown. No scripted order may be completed twice.
    static void ExpectWorldAndLevelMatchWhatWasPaid() {
        const AssetConfigProvider config;
        const std::vector<std::string>& completed = Merge().GetCompletedOrders();
        std::set<int> paidFor;
        for (const OrderLevelPtr& level : config.GetOrdersConfig().Levels) {
            size_t done = 0;
            for (const OrderDataPtr& order : level->ScriptedOrders) {
                const auto times = std::ranges::count(completed, order->Key);
                EXPECT_LE(times, 1) << order->Key;
                if (times > 0) {
                    ++done;
                    std::ranges::transform(order->Items, std::inserter(paidFor, paidFor.end()),
                                           &OrderItem::WorldObjectID);
                    paidFor.insert(order->ExtraWorldItemsID.begin(), order->ExtraWorldItemsID.end());
                }
            }
            // Holds in both directions: at level 3, levels 1 and 2 must have all their scripted
            // orders done and level 3 must lack at least one.
            EXPECT_EQ(done == level->ScriptedOrders.size(), level->Level < ScriptedPlayer::Level()) << level->Level;
        }

        const auto bought =
            FromJson<std::vector<std::string>>(Preferences::GetString(TaskController::SAVE_DATA_KEY, "[]"));
        for (const auto& level : config.GetTaskConfig().Levels) {
            for (const TaskDataPtr& task : level->ScriptedTasks) {
                if (std::ranges::count(bought, task->Key) > 0) {
                    paidFor.insert(task->WorldItemIds.begin(), task->WorldItemIds.end());
                }
            }
        }
        for (const auto& [id, object] : World().WorldItems) {
            EXPECT_EQ(object->IsShown(), paidFor.contains(id)) << object->Object().Path();
        }
    }

    Dice _dice{GetParam()};
    std::optional<ServerChoice> _server;
    std::shared_ptr<Journal> _journal = NewSharedJournal();
};

TEST_P(KillTest, EveryRestartFindsTheLastFrameWithNothingPaidTwiceAndNothingPaidForMissing) {
    using enum Moment;
    constexpr std::array Moments{StartUp, OrderCompletion, Reveal, TaskPurchase, AnyTime};
    const int kills = IsLongRun() ? 50 : 5;
    // Five kills take each moment once, fifty take each ten times. The first failure ends the
    // loop, as later kills would build on a broken state.
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {0}", kill));
        PlayAndKill(Moments[kill % Moments.size()]);
        ExpectTheGameToResume();
    }
    fmt::print("{0} kills, {1} orders completed, {2} tasks bought\n", kills, _ordersPlayed, _tasksPlayed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KillTest, testing::Range(1, IsLongRun() ? 5 : 2), testing::PrintToStringParamName());

} // namespace
} // namespace Bramblewick
