#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace Bramblewick {

/// An unseen spot in a corner of the screen. Three quick taps on it open the debug console.
class DebugTrigger : public Component, public IPressHandler {
public:
    static constexpr Vec2 BottomLeft{0, 0};

    /// Activates its object in the corner with these anchors.
    void EnableAt(Vec2 corner);

    void OnPointerClick(const PointerEvent& event) override;

private:
    int _taps = 0;
    double _lastTapTime = 0;
};

} // namespace Bramblewick
