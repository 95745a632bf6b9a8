/*
 * Measures an animated board in two ways: the processor's work up to the draw list, and the
 * drawing itself. BoardScene owns the runtime, builds boards and sets a presenter that takes the
 * draw list without drawing it. BoardFrame runs a fixed sequence on one scene: one board, a frame
 * without elapsed time, four boards, then three of them switched off. Its first median is the
 * floor for the later ones, so it has to come first. BoardDrawing puts in a presenter of its own
 * that draws to an offscreen target and times only that.
 */
#include "engine/Registration.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/gles/OffscreenTarget.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "harness/Allocations.h"
#include "harness/Figures.h"
#include "harness/Places.h"
#include "harness/Timings.h"

#include <benchmark/benchmark.h>

namespace Bramblewick::Benchmarks {
namespace {

constexpr int Columns = 7;
// 63 cells in 7 columns make 9 rows. With six images each they come to 378, and the 22 buttons
// bring that to 400.
constexpr int Cells = 63;
constexpr int Labels = 30;
constexpr int Buttons = 22;
constexpr float FrameSeconds = 1.0f / 60;

/// Six images, two of which move.
constexpr const char* CellTemplate = R"({"size": 144, "components": [
    {"type": "Image", "sprite": "ui/button_cream"},
    {"type": "ClipPlayer", "playOnActivation": true, "clips": [{"name": "Pulse", "loop": true, "tracks": {
        "Item:scale": [[0, 1], [0.5, 1.15], [1, 1]], "Badge:angle": [[0, -10], [0.5, 10], [1, -10]]}}]}],
  "children": [
    {"name": "Highlight", "size": 124, "components": [{"type": "Image", "tint": "#B5DB6E", "corners": 16}]},
    {"name": "Item", "size": 128, "components": [{"type": "Image"}]},
    {"name": "Badge", "size": 40, "position": [-48, 48], "components": [{"type": "Image", "sprite": "items/gems/0"}]},
    {"name": "Mark", "size": 40, "position": [48, 48], "components": [{"type": "Image", "sprite": "items/coins/0"}]},
    {"name": "Charge", "size": 40, "position": [48, -48],
     "components": [{"type": "Image", "sprite": "items/energy/0", "greyscale": 1}]}]})";

constexpr const char* LabelTemplate = R"({"size": [130, 40], "position": [0, -48],
  "components": [{"type": "Label", "text": "Level 12", "size": 26, "bold": true, "outline": 3}]})";

/// A board with 400 images and 30 labels at 540x960.
class BoardScene {
public:
    // The runtime is a member and so exists before this body runs, which the registration and the
    // loading of templates below build on.
    BoardScene() {
        RegisterEngineTypes();
        Renderer::Instance().SetPresenter([](const DrawList& list) {
            benchmark::DoNotOptimize(&list);
            return true;
        });
        AddBoard();
    }

    Ref<SceneObject> AddBoard() {
        const Ref<SceneObject> board = Instantiate(Templates::Load("Ui/Canvas"));
        const Ref<SceneObject> cellTemplate = Templates::Parse(CellTemplate);
        const Ref<SceneObject> labelTemplate = Templates::Parse(LabelTemplate);
        const char* chains[] = {"flowers", "timber", "bread"};
        for (int i = 0; i < Cells; ++i) {
            const Ref<SceneObject> cell = Instantiate(cellTemplate, board);
            // Places cells 148 apart, with integer division picking the row: cell 10 is in column
            // 3, row 1, and lands at (0, -592).
            cell->SetAnchoredPosition(Vec2(i % Columns - 3, i / Columns - 5) * 148.0f);
            // 3 and 7 share no factor, so the 63 cells show 21 different sprites, three times
            // each. Cell 10 gets items/timber/3.
            cell->Find("Item")->Get<Image>()->SetSprite(
                Sprite::Load(fmt::format("items/{0}/{1}", chains[i % 3], i % 7)));
            if (i < Labels) {
                Instantiate(labelTemplate, cell);
            }
        }
        for (int i = 0; i < Buttons; ++i) {
            const Ref<SceneObject> button = SceneObject::Create("Button", board);
            button->SetSize({90, 120});
            // Two rows of 11: button 13 is the third of the second row, at (-288, 780).
            button->SetAnchoredPosition({i % 11 * 96 - 480, 650 + i / 11 * 130});
            button->Add<Image>()->SetSprite(Sprite::Load("ui/button_green"));
        }
        return board;
    }

    void RunFrame(float seconds = FrameSeconds) { _runtime.RunFrame(seconds); }

    // 600 frames are 10 s of game time, so the looping clips pass through all their phases many
    // times.
    double MedianFrame() {
        Timings frames;
        for (int i = 0; i < 600; ++i) {
            frames.Measure([this] { RunFrame(); });
        }
        return frames.Median();
    }

private:
    Runtime _runtime{{.DataFolder = FreshFolder("frame"), .AssetFolders = {SourceFolder() / "assets"}}};
};

void BoardFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        BoardScene scene;
        const double oneBoard = scene.MedianFrame();
        Report({.Name = "Animated board: update, layout and draw list, median",
                .Unit = "ms",
                .Target = 0.5,
                .Result = oneBoard});

        const AllocationCounter allocations;
        // With zero seconds the clips stay where they are, so the frame has no change to work
        // through.
        scene.RunFrame(0);
        const auto idle = static_cast<double>(allocations.Count());
        Report({.Name = "Allocations in a frame in which nothing changes", .Floor = 0, .Target = 0, .Result = idle});

        // The boards are kept in an array so that the same three can be switched off below.
        const Ref<SceneObject> more[] = {scene.AddBoard(), scene.AddBoard(), scene.AddBoard()};
        Report({.Name = "The same frame with four boards (floor: four times one)",
                .Unit = "ms",
                .Floor = 4 * oneBoard,
                .Result = scene.MedianFrame()});
        // Inactive boards still exist, so whatever the next figure has above one board's is the
        // price of keeping them.
        for (const Ref<SceneObject>& board : more) {
            board->SetActive(false);
        }
        Report({.Name = "The same with three of them inactive (floor: one board)",
                .Unit = "ms",
                .Floor = oneBoard,
                .Result = scene.MedianFrame()});
    }
}
BENCHMARK(BoardFrame)->Iterations(1);

void BoardDrawing(benchmark::State& state) {
    BoardScene scene;
    OffscreenTarget target(Atlas::Quality::Smooth);
    Timings draws;
    // Must come after the scene is built, because its constructor sets a presenter too. Draw is
    // timed inside the frame, which leaves update and layout out of these figures.
    Renderer::Instance().SetPresenter([&](const DrawList& list) {
        draws.Measure([&] { target.Draw(list); });
        return true;
    });
    for ([[maybe_unused]] auto iteration : state) {
        scene.RunFrame();
    }
    const auto calls = static_cast<double>(target.Backend().DrawCalls());
    Report({.Name = "Draw calls for the board", .Floor = 1, .Target = 12, .Result = calls});
    // Median throws when nothing was timed, so at least one frame has to reach the presenter.
    Report({.Name = "Drawing the board and reading it back, median", .Unit = "ms", .Result = draws.Median()});
    Report({.Name = "The same, longest (rasterising every picture)", .Unit = "ms", .Result = draws.Longest()});
}
BENCHMARK(BoardDrawing)->Iterations(200);

} // namespace
} // namespace Bramblewick::Benchmarks
