/*
 * Plays 19,000 actions beyond the last area and reports what the game holds more of at the end
 * than near the start. Both readings are taken the same way, on a freshly filled board, and only
 * their difference is reported, so whatever is there at both times cancels out.
 */
#include "engine/scene/Scenes.h"
#include "game/PlayedGame.h"
#include "harness/Allocations.h"
#include "harness/Figures.h"

#include <benchmark/benchmark.h>

namespace Bramblewick::Benchmarks {
namespace {

constexpr int EarlyAction = 1000;
constexpr int LateAction = 20'000;
constexpr double Kilobyte = 1024;

struct Holdings {
    double SceneObjects = 0;
    double Blocks = 0;
    double Kilobytes = 0;
    double HeapKilobytes = 0;
    double CompletedOrders = 0;
};

/// With a full board, so that the luck of the moment does not count as growth.
Holdings HoldingsAfter(PlayedGame& game, const LiveMemory& live, int actions) {
    // The count is a minimum: the playing that FillBoard does to get to an open board may add
    // actions.
    game.PlayUntil([&] { return game.Actions() >= actions; });
    game.FillBoard();
    game.ForgetLog();
    double sceneObjects = 0;
    // Returning false keeps the search going, so it visits every object, inactive ones included,
    // instead of stopping at a match.
    Scenes::Search(Inactive::Include, [&sceneObjects](const SceneObject&) {
        ++sceneObjects;
        return false;
    });
    // Blocks and Kilobytes cover only what went through `new` and `delete` since the LiveMemory
    // was made, while HeapKilobytes covers the whole process.
    return {.SceneObjects = sceneObjects,
            .Blocks = static_cast<double>(live.Blocks()),
            .Kilobytes = static_cast<double>(live.Bytes()) / Kilobyte,
            .HeapKilobytes = static_cast<double>(HeapBytesInUse()) / Kilobyte,
            .CompletedOrders = static_cast<double>(game.Merge().GetCompletedOrders().size())};
}

/// Actions count from the end of the last area, since up to there every area brings new things.
void Growth(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // One beyond the last area, so the constructor plays on until that area is done.
        PlayedGame game(LastArea + 1);
        const LiveMemory live;
        // Both marks are relative to this: if the way here took 4,000 actions, the readings come
        // at 5,000 and 24,000.
        const int start = game.Actions();
        const Holdings early = HoldingsAfter(game, live, start + EarlyAction);
        const Holdings late = HoldingsAfter(game, live, start + LateAction);
        // Completed orders stay in the controller's list, so some growth in blocks is expected,
        // and their number serves as its floor.
        const double orders = late.CompletedOrders - early.CompletedOrders;
        Report({.Name = "Growth from action 1,000 to 20,000: scene objects",
                .Floor = 0,
                .Target = 0,
                .Result = late.SceneObjects - early.SceneObjects});
        Report({.Name = "The same in live heap blocks (floor: orders completed)",
                .Floor = orders,
                .Result = late.Blocks - early.Blocks});
        Report({.Name = "The same in their size", .Unit = "KB", .Result = late.Kilobytes - early.Kilobytes});
        Report({.Name = "The same with the C libraries, whose database caches are filling up",
                .Unit = "KB",
                .Result = late.HeapKilobytes - early.HeapKilobytes});
    }
}
BENCHMARK(Growth)->Iterations(1);

} // namespace
} // namespace Bramblewick::Benchmarks
