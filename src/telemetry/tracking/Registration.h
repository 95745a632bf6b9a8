#pragma once

namespace Bramblewick::Jov::Core::Tracking {

/// Makes the tracking module and its configuration asset known to data files.
void RegisterTrackingTypes();

} // namespace Bramblewick::Jov::Core::Tracking
