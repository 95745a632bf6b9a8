/*
 * Runs two routines in turn: the first waits for the merge controller and sends one ping after a
 * random delay, then hands over to an endless one.
 */
#include "game/tracking/TrackingPing.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "game/host/BootManager.h"
#include "telemetry/tracking/TrackingApi.h"

namespace Bramblewick {

using Jov::Core::Tracking::TrackingApi;

void TrackingPing::OnCreated() {
    Scenes::KeepAcrossScenes(&Object());
}

void TrackingPing::OnStart() {
    pingCR = StartRoutine(PingInitial());
}

Routine TrackingPing::PingInitial() {
    co_await Until([] { return BootManager::Instance() && BootManager::Instance()->MergeController(); });
    co_await Seconds(Random::Range(0, Interval));
    TrackingApi::TrackPing(Interval);
    // The handle now refers to the repeating routine, so that StopPing stops the one that is
    // running.
    pingCR = StartRoutine(PingIntervalCR(Interval));
}

Routine TrackingPing::PingIntervalCR(int delay) {
    while (true) {
        co_await Seconds(delay);
        TrackingApi::TrackPing(Interval);
        Log::Info("Tracking ping");
    }
}

} // namespace Bramblewick
