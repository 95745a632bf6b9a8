#pragma once

namespace Bramblewick::Telemetry {

/// Runs the wrappers' load-time hooks. A program calls it once, when its first scene has loaded; the services become
/// ready in a later frame.
void StartUp();

} // namespace Bramblewick::Telemetry
