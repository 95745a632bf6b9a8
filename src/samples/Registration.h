#pragma once

namespace Bramblewick::Samples {

/// The scene that the sample app starts in.
inline constexpr const char* SceneName = "SamplesScene";

/// Registers the sample app's types, and those of the packages that only it uses.
void RegisterSampleTypes();

} // namespace Bramblewick::Samples
