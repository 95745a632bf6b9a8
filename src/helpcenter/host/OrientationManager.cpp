/*
 * Turns rectangle changes into orientation events.
 */
#include "helpcenter/host/OrientationManager.h"

#include "engine/core/Runtime.h"

namespace Bramblewick::JovCenterTool {

OrientationManager::OnOrientationChangedEvent& OrientationManager::OnOrientationChanged() {
    struct Changed : OnOrientationChangedEvent {};
    return Service<Changed>();
}

void OrientationManager::OnRectChanged() {
    // The flag lets the first event through even in portrait, where _orientation already equals
    // the screen's value. Later resizes without a turn stop here.
    if (_startupEventRaised && Screen::Orientation() == _orientation) {
        return;
    }
    _orientation = Screen::Orientation();
    _startupEventRaised = true;
    OnOrientationChanged().Raise(_orientation);
}

} // namespace Bramblewick::JovCenterTool
