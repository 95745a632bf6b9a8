/*
 * Keeps the clock of the frame loop in one `FrameTime` service that all these functions share.
 * Only `Advance` moves the times and the frame number, so every reader sees the same values
 * throughout a frame.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Bramblewick::Time {
namespace {

constexpr int DefaultFrameRate = 60;
constexpr float LongestDelta = 1.0f / 3;

struct FrameTime {
    float Delta = 0;
    float UnscaledDelta = 0;
    // The sums are doubles, because a float that has grown large would swallow the small step of
    // one frame.
    double Now = 0;
    double UnscaledNow = 0;
    int64_t Frame = 0;
    float Scale = 1;
    int TargetFrameRate = DefaultFrameRate;
};

} // namespace

float Delta() {
    return Service<FrameTime>().Delta;
}

float UnscaledDelta() {
    return Service<FrameTime>().UnscaledDelta;
}

double Now() {
    return Service<FrameTime>().Now;
}

double UnscaledNow() {
    return Service<FrameTime>().UnscaledNow;
}

int64_t Frame() {
    return Service<FrameTime>().Frame;
}

float Scale() {
    return Service<FrameTime>().Scale;
}

void SetScale(float scale) {
    // Game time can stand still at 0 but does not run backwards.
    Service<FrameTime>().Scale = std::max(scale, 0.0f);
}

int TargetFrameRate() {
    return Service<FrameTime>().TargetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Service<FrameTime>().TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate;
}

void Advance(float elapsedSeconds) {
    auto& time = Service<FrameTime>();
    time.UnscaledDelta = elapsedSeconds;
    // Only game time is capped. A stall of 2 s at scale 0.5 gives a `Delta` of 1/6 s and an
    // `UnscaledDelta` of 2 s.
    time.Delta = std::min(elapsedSeconds, LongestDelta) * time.Scale;
    time.UnscaledNow += time.UnscaledDelta;
    time.Now += time.Delta;
    ++time.Frame;
}

} // namespace Bramblewick::Time
