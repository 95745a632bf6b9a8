/*
 * Measures what frames cost in the last area: those in which the player acts, those in which
 * nothing happens, and those of a drag over a full board. A presenter without a window takes the
 * renderer's draw lists, so drawing is prepared but not shown. The order matters: actions are
 * timed on the board as played, and only then is it filled, for the idle frames and the drag.
 * Floors come from doing the bare minimum on the same data, such as committing a text or copying
 * the vertices.
 */
#include "engine/data/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/render/gles/OffscreenTarget.h"
#include "game/PlayedGame.h"
#include "harness/Allocations.h"
#include "harness/Figures.h"
#include "harness/Timings.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/cells/CellBackgroundController.h"

#include <benchmark/benchmark.h>

namespace Bramblewick::Benchmarks {
namespace {

using namespace MergePackage;

constexpr std::size_t Actions = 300;
constexpr int Frames = 2000;

/// Does all of every frame's drawing but the driver's share, and finds where a changed frame has to be drawn again.
class DryDrawing : public Living {
public:
    DryDrawing() {
        // Returns false for a list equal to the one before, which thus costs only the comparison.
        // The count goes up before that check, so unchanged lists are counted too, and
        // MeasureIdleFrames relies on this.
        Renderer::Instance().SetPresenter([this](const DrawList& list) {
            ++_lists;
            if (!_backend.Prepare(list)) {
                return false;
            }
            benchmark::DoNotOptimize(_backend.Damage());
            return true;
        });
    }
    // The presenter holds a pointer to this object, so it has to be taken out before the object
    // goes.
    ~DryDrawing() override { Renderer::Instance().SetPresenter({}); }

    int DrawCalls() const { return _backend.DrawCalls(); }
    /// How many lists were built and handed over: of a screen that rests, only every third frame is looked at.
    std::int64_t Lists() const { return _lists; }

    /// Times the comparison with the frame before where the two are equal, which is where it reads everything.
    Timings ComparisonsOf(const DrawList& list) {
        // The first call makes the list the current one whatever came before. The second must then
        // find no change, or the loop below would time something other than the equal case.
        _backend.Prepare(list);
        if (_backend.Prepare(list)) {
            throw std::runtime_error("The same list counts as changed");
        }
        Timings comparisons;
        for (int frame = 0; frame < Frames; ++frame) {
            comparisons.Measure([&] { benchmark::DoNotOptimize(_backend.IsAsBefore()); }, &ThreadCpuMilliseconds);
        }
        return comparisons;
    }

private:
    // Members are built in this order and destroyed in reverse, so the target is there for the
    // backend's whole life.
    OffscreenTarget _context{Atlas::Quality::Smooth};
    GlesBackend _backend{Atlas::Quality::Smooth};
    std::int64_t _lists = 0;
};

Timings CommitsOf(std::string text) {
    Timings commits;
    for (std::size_t count = 0; count < Actions; ++count) {
        // Turning the text by one character, as from "abcd" to "bcda", gives each commit a new
        // value of unchanged length. Setting it stays outside the measured call, so the floor is
        // the commit alone.
        std::ranges::rotate(text, text.begin() + 1);
        Preferences::SetString("BenchmarkFloor", text);
        commits.Measure(Preferences::Commit);
    }
    Preferences::DeleteKey("BenchmarkFloor");
    return commits;
}

/// The pointer's release is read at the start of a frame and the save committed at its end, so that frame is timed.
void MeasureActions(PlayedGame& game) {
    // The steps and listeners below hold references to this function's locals, so they must not
    // run after it returns. All are registered under this owner.
    const Living owner;
    Timings actions;
    Timings wholeFrames;
    double frameStart = 0;
    double drawingStart = 0;
    double drawingTime = 0;
    bool acted = false;
    Runtime::Current().AddFrameStep(FramePhase::Input, &owner, [&] { frameStart = NowMilliseconds(); });
    // Drawing counts from this step to the one in the Draw phase. If a frame starts at 100 ms, its
    // layout at 101, its draw step comes at 103.5 and its commit step at 104, the whole frame is 4
    // ms and the action 1.5.
    Runtime::Current().AddFrameStep(FramePhase::Layout, &owner, [&] { drawingStart = NowMilliseconds(); });
    Runtime::Current().AddFrameStep(FramePhase::Draw, &owner, [&] { drawingTime = NowMilliseconds() - drawingStart; });
    MergeController::OnItemMerged().Add(&owner, [&acted] { acted = true; });
    MergeController::OnItemProduced().Add(&owner, [&acted] { acted = true; });
    Runtime::Current().AddFrameStep(FramePhase::Commit, &owner, [&] {
        // Reading the flag also clears it, so a frame with both a merge and a production counts
        // once and the next starts afresh.
        if (std::exchange(acted, false)) {
            wholeFrames.Add(NowMilliseconds() - frameStart);
            actions.Add(NowMilliseconds() - frameStart - drawingTime);
        }
    });
    game.PlayUntil([&actions] { return actions.Count() >= Actions; });
    Report({.Name = "Action, pointer up to committed save, less drawing, median (floor: the commit)",
            .Unit = "ms",
            .Floor = CommitsOf(game.Merge().GetSaveData().ToText()).Median(),
            .Target = 0.5,
            .Result = actions.Median()});
    Report({.Name = "The same with the frame's draw list", .Unit = "ms", .Result = wholeFrames.Median()});
}

/// Only the frames in which the list was built count, so that a resting screen's frames do not hide what the others do.
void MeasureIdleFrames(PlayedGame& game, const DryDrawing& drawing) {
    Timings counts;
    for (int frame = 0; frame < Frames; ++frame) {
        const std::int64_t lists = drawing.Lists();
        const AllocationCounter allocations;
        game.RunFrame();
        // With one list in three frames, 2000 resting frames leave about 667 counts. The
        // allocations are read before Add runs, so the growth of the sample itself stays out of
        // them.
        if (drawing.Lists() != lists) {
            counts.Add(static_cast<double>(allocations.Count()));
        }
    }
    Report({.Name = "Heap allocations in an idle frame that is looked at, median",
            .Floor = 0,
            .Target = 0,
            .Result = counts.Median()});
    Report({.Name = "The same, 99th percentile", .Floor = 0, .Result = counts.Percentile(99)});
}

Timings CopiesOf(const DrawList& list) {
    // Kept across the loop so that its memory is reused: after the first round only the copying is
    // left to time.
    std::vector<DrawVertex> vertices;
    Timings copies;
    for (int frame = 0; frame < Frames; ++frame) {
        copies.Measure([&] { vertices.assign(list.Vertices().begin(), list.Vertices().end()); },
                       &ThreadCpuMilliseconds);
        benchmark::DoNotOptimize(vertices.data());
    }
    return copies;
}

Vec2 PixelOfMiddleCell() {
    auto& board = dynamic_cast<BoardController&>(*PlayedGame::Merge().BoardController());
    return board.GetCellAt(3, 4)->Object().WorldPosition();
}

void MeasureDrag(PlayedGame& game, DryDrawing& drawing) {
    const Vec2 middle = PixelOfMiddleCell();
    Player hand(game);
    hand.PressAt(middle);
    Timings frames;
    for (int frame = 0; frame < Frames; ++frame) {
        // The pointer circles the cell at a radius of 150, by 0.05 radians or about 7.5 units a
        // frame. The 2000 frames make 100 radians, nearly 16 rounds, so the dragged item never
        // rests.
        const float turn = static_cast<float>(frame) / 20;
        frames.Measure([&] { hand.MoveTo(middle + 150.0f * Vec2(std::cos(turn), std::sin(turn))); },
                       &ThreadCpuMilliseconds);
    }
    // Built while the item is still where the last move left it, so the floor copies the vertices
    // of a drag frame.
    const Timings copies = CopiesOf(Renderer::Instance().Build());
    Report({.Name = "CPU per frame of a drag on a full board, median (floor: copying its vertices)",
            .Unit = "ms",
            .Floor = copies.Median(),
            .Target = 0.5,
            .Result = frames.Median()});
    Report({.Name = "The same, 99th percentile of the frames",
            .Unit = "ms",
            .Floor = copies.Percentile(99),
            .Target = 2,
            .Result = frames.Percentile(99)});
    Report({.Name = "Telling that frame from an equal one on screen, median (floor: copying its vertices)",
            .Unit = "ms",
            .Floor = copies.Median(),
            .Result = drawing.ComparisonsOf(Renderer::Instance().Build()).Median()});
    // Comes after ComparisonsOf, which has just prepared the drag's list, so the backend's number
    // belongs to that list.
    Report({.Name = "Draw calls in that frame",
            .Floor = 1,
            .Target = 12,
            .Result = static_cast<double>(drawing.DrawCalls())});
}

void FramesInTheLastArea(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        PlayedGame game(LastArea);
        // Declared after the game, so it gives up the presenter before the game quits.
        DryDrawing drawing;
        MeasureActions(game);
        game.FillBoard();
        MeasureIdleFrames(game, drawing);
        MeasureDrag(game, drawing);
    }
}
BENCHMARK(FramesInTheLastArea)->Iterations(1);

} // namespace
} // namespace Bramblewick::Benchmarks
