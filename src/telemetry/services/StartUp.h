#pragma once

namespace Bramblewick::Telemetry {

/// Runs the wrappers' load-time hooks and has the crash reports note a fault that ends the process. A program calls it
/// once, when its first scene has loaded; the services become ready in a later frame.
void StartUp();

} // namespace Bramblewick::Telemetry
