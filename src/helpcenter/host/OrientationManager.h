#pragma once

#include "engine/core/Event.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace Bramblewick::JovCenterTool {

/// Reports the screen's orientation when its object's rectangle first changes, and then whenever the screen turns.
class OrientationManager : public Component {
public:
    using OnOrientationChangedEvent = Event<ScreenOrientation>;

    /// Loses all its listeners when a manager is destroyed.
    static OnOrientationChangedEvent& OnOrientationChanged();

protected:
    void OnRectChanged() override;
    void OnDestroyed() override { OnOrientationChanged().Clear(); }

private:
    ScreenOrientation _orientation = ScreenOrientation::Portrait;
    bool _startupEventRaised = false;
};

} // namespace Bramblewick::JovCenterTool
