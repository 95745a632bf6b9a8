#include "apps/ServerChoice.h"
#include "engine/animation/Ornaments.h"
#include "engine/async/Async.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Program.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/camera/CameraMovement.h"
#include "game/popups/PopupManager.h"
#include "game/startup/Launch.h"
#include "game/world/WorldController.h"
#include "harness/Timings.h"
#include "merge/model/MergeController.h"
#include "probes/Readings.h"

#include <GLES3/gl3.h>

namespace Bramblewick::Benchmarks {
namespace {

constexpr float TimeToLook = 1;
constexpr float LongestLoad = 30;
constexpr int WorldItemsPerStop = 8;
// An ornament that comes to rest finishes its lap first; those of a new player's board last 1.2 s.
static_assert(Readings::StillFromSeconds >= Ornaments::RestAfterSeconds + 2);

/// Times every frame while it takes a returning player through the loading scene, the popups and the village.
class Observer : public Living {
public:
    void Watch(std::string_view mode) {
        _mode = mode;
        Runtime::Current().AddFrameStep(FramePhase::Commit, this, [this] { EndFrame(); });
    }

    void BeginFrame() { _frameStart = NowMilliseconds(); }

private:
    void EndFrame() {
        // What the program does not wait for while still would be counted against another frame.
        if (_mode != Readings::Still) {
            glFinish();
        }
        if (std::exchange(_hasDrawn, true)) {
            _frames.Add(NowMilliseconds() - _frameStart);
            return;
        }
        Readings::Print(Readings::FirstFrameAt, NowMilliseconds());
        Run().Forget();
    }

    Async<> Run() {
        if (_mode == Readings::Still && co_await WaitForGame()) {
            co_await LeaveStill();
        } else if (_mode == Readings::WholeRun && co_await WaitForGame()) {
            Readings::Print(Readings::LongestFrame, TakeFrames().Longest());
            co_await Travel();
            Readings::Print(Readings::LongestTravelFrame, TakeFrames().Longest());
            co_await OpenBoardAndPopups();
            Readings::Print(Readings::LongestPopupFrame, TakeFrames().Longest());
            co_await Seconds(2 * TimeToLook);
            Readings::Print(Readings::UsualFrame, TakeFrames().Median());
            Readings::PrintPeakMemory();
        }
        Runtime::Current().RequestQuit();
    }

    Async<bool> WaitForGame() {
        for (float waited = 0; Scenes::IsLoaded(LoadingSceneName) && waited < LongestLoad; waited += TimeToLook) {
            co_await Seconds(TimeToLook);
        }
        co_await Seconds(TimeToLook);
        co_return !Scenes::IsLoaded(LoadingSceneName);
    }

    Async<> Travel() {
        for (int count = 0; const auto& [id, item] : WorldController::Instance()->WorldItems) {
            if (count++ % WorldItemsPerStop == 0) {
                CameraMovement::Instance()->MoveToLookAtObj(item->Object(), 0, false);
                co_await Seconds(TimeToLook);
            }
        }
    }

    Async<> OpenBoardAndPopups() {
        MergePackage::Surroundings::HostedController().BoardController()->ChangeBoardDisplay(false);
        co_await Seconds(TimeToLook);
        using enum PopupTypes;
        for (const PopupTypes type : {Task, OutOfEnergy, HowToPlay, FakeAd, AreaComplete}) {
            Ref<PopUp> popup;
            PopupManager::Instance()->ShowPopup(type, popup);
            co_await Seconds(2 * TimeToLook);
            PopupManager::Instance()->DismissAllPopups();
        }
    }

    Async<> LeaveStill() {
        PopupManager::Instance()->DismissAllPopups();
        co_await LeftAlone();
        co_await MeasureStill(Readings::StillVillageCpu, Readings::StillVillageFrames);
        MergePackage::Surroundings::HostedController().BoardController()->ChangeBoardDisplay(false);
        co_await LeftAlone();
        co_await MeasureStill(Readings::StillBoardCpu, Readings::StillBoardFrames);
    }

    /// As a player who has just closed the popups or opened the board, and then leaves the game alone: its ornaments
    /// finish their lap and come to rest.
    static Async<> LeftAlone() {
        Input::Feed().MouseMove({0, 0});
        co_await Seconds(Readings::StillFromSeconds);
    }

    static Async<> MeasureStill(const char* cpuReading, const char* framesReading) {
        const double cpuBefore = Readings::CpuSeconds();
        const std::int64_t presentedBefore = Renderer::Instance().PresentedCount();
        co_await Seconds(Readings::StillSeconds);
        const double presented = static_cast<double>(Renderer::Instance().PresentedCount() - presentedBefore);
        Readings::Print(cpuReading, (Readings::CpuSeconds() - cpuBefore) * 100 / Readings::StillSeconds);
        Readings::Print(framesReading, presented / Readings::StillSeconds);
    }

    Timings TakeFrames() { return std::exchange(_frames, {}); }

    std::string_view _mode;
    bool _hasDrawn = false;
    double _frameStart = 0;
    Timings _frames;
};

} // namespace
} // namespace Bramblewick::Benchmarks

// The game's own `main` with an observer. The game's options follow the first argument.
int main(int argc, char** argv) {
    using namespace Bramblewick;
    if (argc < 2) {
        return EXIT_FAILURE;
    }
    Log::SetPrintedLevel(LogLevel::Error);
    ServerChoice server;
    Benchmarks::Observer observer;
    const auto start = [&](const ProgramOptions& options) {
        // Added ahead of the launch, this step comes before the scene loader's.
        Runtime::Current().AddFrameStep(FramePhase::Input, &observer, [&observer] { observer.BeginFrame(); });
        Launch(server.Connect(options), LoadingSceneName);
        observer.Watch(argv[1]);
    };
    return Program{.Name = "Bramblewick", .Start = start}.Run(argc - 1, argv + 1);
}
