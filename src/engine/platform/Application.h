#pragma once

#include "engine/core/Event.h"

#include <string>

/// The running program as the system sees it. Quitting is `Runtime`'s.
namespace Bramblewick::Application {

/// "Bramblewick" unless set. In lower case it names the default data and cache folders.
const std::string& Name();
void SetName(std::string name);
/// Such as "1.0.0".
const std::string& Version();
void SetVersion(std::string version);
/// Whether checks and tools meant for developers are on. Unless set, they are in builds with assertions.
bool IsDevelopmentBuild();
void SetDevelopmentBuild(bool isDevelopmentBuild);

/// The link that the program was started or last activated with; empty without one.
const std::string& LaunchUrl();
void SetLaunchUrl(std::string url);
/// Raised when a link reaches the program while it runs.
Event<const std::string&>& LinkActivated();
/// Makes `url` the launch URL and raises `LinkActivated`.
void ActivateLink(std::string url);

/// Hands a web, store or mail link to the desktop, without a shell. Any other kind of link is refused.
/// False, with a logged warning, when it was not opened.
bool OpenUrl(const std::string& url);

/// Ends the process abnormally, to try out crash reporting.
void ForceCrash();
/// Ends the process as an error in native code does, with this text for the crash report, to try out the same.
void ForceNativeError(const std::string& message);

} // namespace Bramblewick::Application
