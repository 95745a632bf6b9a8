#pragma once

#include <string>

namespace Bramblewick {

/// The scene that the game starts in.
inline constexpr const char* LoadingSceneName = "LoadingScene";

/// Starts a program in the current runtime: registers the types of the game and of all it builds on, points the client
/// at the server whose API base is `apiUrl`, loads the first scene and starts the telemetry. A program with types of
/// its own registers them first.
void Launch(const std::string& apiUrl, const std::string& firstScene);

} // namespace Bramblewick
