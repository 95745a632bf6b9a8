#pragma once

#include "engine/scene/Component.h"

namespace Bramblewick {

/// Sends the event "Ping" for the rest of the run: first at a random moment within one interval of the game scene's
/// coming, then once per interval. It outlives scene loads.
class TrackingPing : public Component {
public:
    /// In seconds.
    static constexpr int Interval = 30;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override { StopPing(); }

private:
    Routine PingInitial();
    Routine PingIntervalCR(int delay);
    void StopPing() const { pingCR.Stop(); }

    RoutineHandle pingCR;
};

} // namespace Bramblewick
