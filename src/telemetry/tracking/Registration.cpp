/*
 * Adds the tracking types to the registry under fixed strings, so a renamed class keeps its
 * registered name unless its string is changed too.
 */
#include "telemetry/tracking/Registration.h"

#include "engine/data/TypeRegistry.h"
#include "telemetry/tracking/TrackingConfig.h"
#include "telemetry/tracking/TrackingSettingsMethods.h"

namespace Bramblewick::Jov::Core::Tracking {

void RegisterTrackingTypes() {
    TypeRegistry::Add<TrackingSettingsMethods>("TrackingSettingsMethods");
    TypeRegistry::Add<TrackingConfig>("TrackingConfig");
}

} // namespace Bramblewick::Jov::Core::Tracking
