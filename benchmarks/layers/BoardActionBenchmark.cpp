/*
 * Measures what a player's action costs on a full board when the whole save text is made anew
 * after it. FullBoard writes a save in which no cell is empty, and SavingHost starts a merge run
 * from it. Drags go straight to the controller, and on each OnBoardUpdated the host turns the run
 * into text and stores it as a preference. BoardAction sets the median on 63 cells against that on
 * 252.
 */
#include "engine/data/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "harness/Figures.h"
#include "harness/Places.h"
#include "harness/Timings.h"
#include "merge/model/MergeController.h"
#include "merge/model/Registration.h"
#include "merge/model/config/AssetConfigProvider.h"
#include "merge/model/surroundings/Surroundings.h"

#include <benchmark/benchmark.h>

namespace Bramblewick::Benchmarks {

namespace {

using namespace MergePackage;

constexpr int Actions = 2000;

/// Plays a run and stores the save text after every board update, as the game's host does.
class SavingHost final : public Component, public IMergeHost {
public:
    // The listener is attached before PlayMerge, so that an update raised during the start is
    // saved too. The started run is not awaited.
    void Play(const std::string& saveData) {
        Surroundings::Current().Host = this;
        _controller = Object().Add<MergePackage::MergeController>();
        _controller->OnBoardUpdated.Add(this, [this](const BoardUpdate&) { SaveBoardState(); });
        _controller->PlayMerge({.Level = _player.CurrentLevel}, {}, saveData, {}).Forget();
    }

    MergePackage::MergeController* MergeController() const override { return _controller.Get(); }
    const MergePackage::PlayerState& PlayerState() const override { return _player; }
    void UpdatePlayerLevel(int newLevel) override { _player.CurrentLevel = newLevel; }
    void SaveBoardState() override {
        Preferences::SetString(MergePlayerState::PreferenceKey, _controller->GetSaveData().ToText());
    }

private:
    Ref<MergePackage::MergeController> _controller;
    MergePackage::PlayerState _player{.CurrentLevel = 1};
};

/// Every cell holds an item; the game's items are dealt out in turn.
std::string FullBoard(int sizeX, int sizeY) {
    const AssetConfigProvider config;
    std::vector<std::string> keys;
    for (const MergeChain& chain : config.GetChainsConfig()) {
        std::ranges::transform(chain.ItemsChain, std::back_inserter(keys), &ItemConfig::Key);
    }
    BoardState board{.SizeX = sizeX, .SizeY = sizeY};
    // Cells are filled along Y first: on a 7x9 board, index 10 becomes X 1, Y 1. The keys start
    // again when they run out, so there must be at least one.
    for (int index = 0; index < sizeX * sizeY; ++index) {
        board.Cells.push_back({.ItemKey = keys[index % keys.size()], .X = index / sizeY, .Y = index % sizeY});
    }
    return MergePlayerState{.BoardState = board}.ToText();
}

double MedianSwapMilliseconds(int sizeX, int sizeY) {
    const Runtime runtime({.DataFolder = FreshFolder("board"), .AssetFolders = {SourceFolder() / "assets"}});
    const auto host = SceneObject::Create("Host")->Add<SavingHost>();
    host->Play(FullBoard(sizeX, sizeY));
    Timings swaps;
    // No frame runs between the drags, so only the work done inside HandleDrag is timed. The two
    // cells were dealt the first two keys.
    for (int action = 0; action < Actions; ++action) {
        swaps.Measure([&] { host->MergeController()->HandleDrag({0, 0}, {0, 1}); });
    }
    return swaps.Median();
}

void BoardAction(benchmark::State& state) {
    RegisterMergeModelTypes();
    for ([[maybe_unused]] auto iteration : state) {
        const double usual = MedianSwapMilliseconds(7, 9);
        Report({.Name = "Action with its save text on a full 7x9 board, median",
                .Unit = "ms",
                .Target = 0.3,
                .Result = usual});
        // 14x18 is 252 cells against 63, so a multiple of 4 means that the cost grows in step with
        // the cells.
        Report({.Name = "The same on four times the cells, as a multiple",
                .Target = 4,
                .Result = MedianSwapMilliseconds(14, 18) / usual});
    }
}
BENCHMARK(BoardAction)->Iterations(1);

} // namespace

} // namespace Bramblewick::Benchmarks
