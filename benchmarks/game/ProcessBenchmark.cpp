/*
 * Measures the game from outside, as a process of its own, and also the clean build of the
 * programs. PlayedGame first prepares a save in this process; probe programs then run on that save
 * and print their readings, which RunProbe parses. A probe with a bare window gives the floors, so
 * its output must hold each reading that is looked up in it, or the lookup throws.
 */
#include "engine/data/Preferences.h"
#include "game/PlayedGame.h"
#include "harness/Commands.h"
#include "harness/Figures.h"
#include "harness/Places.h"
#include "harness/Timings.h"
#include "probes/Readings.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <sstream>
#include <thread>

namespace Bramblewick::Benchmarks {
namespace {

constexpr const char* BareWindow = "probe-bare-window";
constexpr const char* Game = "probe-game";
constexpr int Starts = 7;
// In milliseconds, while the next is in percent of one core.
constexpr double LongestFrame = 50;
constexpr double StillCpu = 3;

using ProbeReadings = std::map<std::string, double>;

ProbeReadings RunProbe(const char* probe, std::string_view mode, const std::filesystem::path& dataFolder) {
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!hasDisplay) {
        // The probe inherits this variable. The final 0 keeps a driver that the caller has already
        // chosen.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    std::istringstream lines(
        OutputOf({ProgramFolder() / probe, std::string(mode), "--window", "540x960", "--data-dir", dataFolder}));
    ProbeReadings readings;
    // The output is read as pairs of a name and a number parted by white space: "a 12.5 b 80"
    // gives two readings. A probe that fails has already made OutputOf throw.
    for (std::string name; lines >> name;) {
        lines >> readings[name];
    }
    return readings;
}

double MedianStart(const char* probe, const std::filesystem::path& dataFolder) {
    Timings starts;
    for (int count = 0; count < Starts; ++count) {
        // Taken before the process is made, so its creation counts as well. The probe must give
        // the first frame's time on this same clock: a start at 1,000 and a frame at 1,180 make
        // 180 ms.
        const double start = NowMilliseconds();
        starts.Add(RunProbe(probe, Readings::FirstFrameOnly, dataFolder).at(Readings::FirstFrameAt) - start);
    }
    return starts.Median();
}

std::filesystem::path SaveInTheLastArea() {
    const std::filesystem::path folder = FreshFolder("last-area");
    // Ends with this function, so no second game is running when the probes are timed.
    PlayedGame game(LastArea);
    game.FillBoard();
    game.SaveTo(folder);
    return folder;
}

/// Past the welcome, with the first production yet to come: nothing in the village moves of itself, and on the board
/// only the ornaments of the ready producer do, until they rest, and the idle merge hint, unless nothing merges.
std::filesystem::path SaveOfANewPlayer(bool leaveNothingToMerge) {
    // FreshFolder empties what it is given, so the two kinds of save need names of their own to
    // exist side by side.
    const std::filesystem::path folder = FreshFolder(leaveNothingToMerge ? "new-player" : "new-player-as-dealt");
    PlayedGame game(1);
    game.PlayUntil([] { return Preferences::HasKey("TutorialStepProduce"); });
    if (leaveNothingToMerge) {
        game.LeaveNothingToMerge();
    }
    game.SaveTo(folder);
    return folder;
}

void GameInItsWindow(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const std::filesystem::path save = SaveInTheLastArea();
        // The runs share one folder and nothing restores it between them, so whatever a run stores
        // there the next one starts from.
        const double bareStart = MedianStart(BareWindow, save);
        Report({.Name = "Process start to first frame, median (floor from here on: a bare window)",
                .Unit = "ms",
                .Floor = bareStart,
                .Target = bareStart + 150,
                .Result = MedianStart(Game, save)});

        const ProbeReadings bare = RunProbe(BareWindow, Readings::WholeRun, save);
        const ProbeReadings game = RunProbe(Game, Readings::WholeRun, save);
        const auto reportLongest = [&](const char* name, const char* reading, std::optional<double> target) {
            // Each of these rows has the same floor, the bare window's longest frame, whichever of
            // the game's readings it shows.
            Report({name, "ms", bare.at(Readings::LongestFrame), target, game.at(reading)});
        };
        reportLongest("Longest frame while the game scene loads", Readings::LongestFrame, LongestFrame);
        reportLongest("Longest frame while the board and each popup first open", Readings::LongestPopupFrame,
                      LongestFrame);
        // Without a target the row is for information and cannot be marked as missed.
        reportLongest("Longest frame while the camera crosses the village", Readings::LongestTravelFrame, {});
        Report({.Name = "Frame of the full board with the driver's share, median",
                .Unit = "ms",
                .Floor = bare.at(Readings::UsualFrame),
                .Result = game.at(Readings::UsualFrame)});
        Report({.Name = "Peak memory in the last area",
                .Unit = "MB",
                .Floor = bare.at(Readings::PeakMegabytes),
                .Result = game.at(Readings::PeakMegabytes)});

        // With no pair left to merge, the idle hint stays away, and the board can be held to the
        // same target as the village.
        const std::filesystem::path newPlayer = SaveOfANewPlayer(true);
        const ProbeReadings bareStill = RunProbe(BareWindow, Readings::Still, newPlayer);
        const ProbeReadings still = RunProbe(Game, Readings::Still, newPlayer);
        const auto reportCpu = [&](const std::string& name, const char* reading) {
            Report({name, "%", bareStill.at(reading), StillCpu, still.at(reading)});
        };
        reportCpu(fmt::format("CPU of a still village over {0} s, from {1} s after the last touch, of one core "
                              "(floor: a bare window asleep as long)",
                              Readings::StillSeconds, Readings::StillFromSeconds),
                  Readings::StillVillageCpu);
        reportCpu("CPU of the still open board, the same", Readings::StillBoardCpu);
        const auto reportFrames = [&](const char* name, const char* reading) {
            Report({.Name = name, .Floor = 0, .Target = 1, .Result = still.at(reading)});
        };
        reportFrames("Frames presented per second in the still village", Readings::StillVillageFrames);
        reportFrames("The same on the still open board", Readings::StillBoardFrames);

        // The counterpart with the pairs left in. Its floor is the bare window's run from above,
        // and it has no CPU target because the hint is expected to draw.
        const ProbeReadings asDealt = RunProbe(Game, Readings::Still, SaveOfANewPlayer(false));
        Report({.Name = "CPU of the open board as dealt, whose idle merge hint nudges a pair every 3 s",
                .Unit = "%",
                .Floor = bareStill.at(Readings::StillBoardCpu),
                .Result = asDealt.at(Readings::StillBoardCpu)});
        Report({.Name = "Frames presented per second on it",
                .Floor = 0,
                .Result = asDealt.at(Readings::StillBoardFrames)});
    }
}
BENCHMARK(GameInItsWindow)->Iterations(1);

double ChildrensCpuSeconds() {
    rusage usage{};
    // Covers only children that have ended and been waited for, with their own waited-for
    // children. OutputOf waits before it returns, so a finished build is included.
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec);
}

void CleanBuild(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const std::filesystem::path folder = FreshFolder("clean-build");
        // A compiler cache would turn the clean build into a lookup. The setting overrides the
        // caller's and stays for the rest of the process.
        setenv("CCACHE_DISABLE", "1", 1);
        const double start = NowMilliseconds();
        // Probes and earlier builds are in the total too, so only the difference from here on
        // belongs to this build.
        const double cpuBefore = ChildrensCpuSeconds();
        OutputOf({"cmake", "--preset", "release", "-S", SourceFolder(), "-B", folder});
        OutputOf({"cmake", "--build", folder});
        const unsigned cores = std::thread::hardware_concurrency();
        // The floor is the time with every core busy throughout: 800 s of CPU time over 16 cores
        // make 50 s. Configuring counts in both numbers.
        Report({.Name = fmt::format("Clean build of the three programs (floor: its CPU time over {0} cores)", cores),
                .Unit = "s",
                .Floor = (ChildrensCpuSeconds() - cpuBefore) / cores,
                .Target = 300,
                .Result = (NowMilliseconds() - start) / 1000});
        // If a command throws, the folder stays behind until the next run's FreshFolder deletes
        // it.
        std::filesystem::remove_all(folder);
    }
}
// Main filters this one out unless the caller gives a filter.
BENCHMARK(CleanBuild)->Iterations(1);

} // namespace
} // namespace Bramblewick::Benchmarks
