/*
 * Measures how long a changed 18 KB preference takes to commit, with a plain append of the same
 * bytes as the floor. Each iteration sets a new value, commits it and then appends it to a file in
 * the same folder, so both writes go to the same disk. At the end it counts the allocations of a
 * commit without changes.
 */
#include "engine/core/Runtime.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Files.h"
#include "harness/Allocations.h"
#include "harness/Figures.h"
#include "harness/Places.h"
#include "harness/Timings.h"

#include <benchmark/benchmark.h>

namespace Bramblewick::Benchmarks {
namespace {

/// About the size of a full board's save text.
constexpr std::size_t SaveBytes = 18'000;

void PreferencesCommit(benchmark::State& state) {
    const std::filesystem::path folder = FreshFolder("preferences");
    const Runtime runtime({.DataFolder = folder});
    Timings commits;
    Timings appends;
    int count = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The letter moves from a to z and round again, so each save differs from the one before.
        const std::string save(SaveBytes, static_cast<char>('a' + count++ % 26));
        Preferences::SetString("Save", save);
        commits.Measure(Preferences::Commit);
        appends.Measure([&] { Files::Append(folder / "plain", save); });
    }
    Report({.Name = "Commit of an 18 KB preference, median (floor: a plain append)",
            .Unit = "ms",
            .Floor = appends.Median(),
            .Result = commits.Median()});

    // The loop's last commit has already taken the last value, and nothing has been set since.
    const AllocationCounter allocations;
    Preferences::Commit();
    const auto idle = static_cast<double>(allocations.Count());
    Report({.Name = "Allocations in a commit with nothing to write", .Floor = 0, .Target = 0, .Result = idle});
}
BENCHMARK(PreferencesCommit)->Iterations(1000);

} // namespace
} // namespace Bramblewick::Benchmarks
