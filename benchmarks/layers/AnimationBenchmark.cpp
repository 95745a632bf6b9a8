/*
 * Measures a frame in which 500 objects each keep a looping clip, a tween, a routine and a delay
 * going. The benchmark loop times 600 frames and reports their median. One more frame then runs
 * under an allocation counter, with a target of zero.
 */
#include "engine/Registration.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/async/Async.h"
#include "engine/data/Assets.h"
#include "engine/scene/SceneObject.h"
#include "harness/Allocations.h"
#include "harness/Figures.h"
#include "harness/Places.h"
#include "harness/Timings.h"

#include <benchmark/benchmark.h>

namespace Bramblewick::Benchmarks {
namespace {

constexpr int ObjectCount = 500;
constexpr float FrameSeconds = 1.0f / 60;
// The 600 timed frames of 1/60 s and the counted one make about 10 s of game time, so no tween or
// delay ends during the run.
constexpr float LongerThanTheRun = 3600;

Routine WakeEveryFrame() {
    while (true) {
        co_await NextFrame();
    }
}

void AddBusyObject(const std::shared_ptr<Clip>& clip) {
    const Ref<SceneObject> object = SceneObject::Create("Busy");
    const Ref<ClipPlayer> player = object->Add<ClipPlayer>();
    player->Play(clip);
    player->StartRoutine(WakeEveryFrame());
    Tweens::LocalPosition(object, Vec3(100), LongerThanTheRun);
    Delay(LongerThanTheRun).Forget();
}

void WaitsTweensAndClips(benchmark::State& state) {
    RegisterEngineTypes();
    Runtime runtime({.DataFolder = FreshFolder("animation")});
    // The scale is 1 at both ends, so the loop closes without a jump.
    Assets::Provide("Pulse", R"({"type": "Clip", "loop": true, "tracks": {"scale": [[0, 1], [0.5, 1.2], [1, 1]]}})");
    for (int i = 0; i < ObjectCount; ++i) {
        AddBusyObject(Assets::Load<Clip>("Pulse"));
    }
    Timings frames;
    for ([[maybe_unused]] auto iteration : state) {
        frames.Measure([&] { runtime.RunFrame(FrameSeconds); });
    }
    Report({.Name = "Frame of 500 objects, each with a clip, a tween, a routine and a delay, median",
            .Unit = "ms",
            .Result = frames.Median()});

    // Counting starts after the first report, so that nothing the report allocates is included,
    // and after 600 frames in which buffers could reach their size.
    const AllocationCounter allocations;
    runtime.RunFrame(FrameSeconds);
    const auto count = static_cast<double>(allocations.Count());
    Report({.Name = "Allocations in a frame of running clips, tweens and waits",
            .Floor = 0,
            .Target = 0,
            .Result = count});
}
BENCHMARK(WaitsTweensAndClips)->Iterations(600);

} // namespace
} // namespace Bramblewick::Benchmarks
