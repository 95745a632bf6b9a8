/*
 * Keeps the program's name, version, developer flag and launch link in one State, which the
 * getters and setters reach through Service. Links go two ways: ActivateLink stores an incoming
 * one and tells the listeners, while OpenUrl checks an outgoing one before the current Desktop
 * gets it. The forced crashes go to that Desktop too, so a replaced one decides what they do.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/platform/Desktop.h"

#include <algorithm>

namespace Bramblewick::Application {
namespace {

#ifdef NDEBUG
constexpr bool HasAssertions = false;
#else
constexpr bool HasAssertions = true;
#endif

struct State {
    std::string Name = "Bramblewick";
    std::string Version = "1.0.0";
    bool IsDevelopmentBuild = HasAssertions;
    std::string LaunchUrl;
    Event<const std::string&> LinkActivated;
};

/// Links can come from a server, and the desktop would just as well open a local file or start a program.
bool IsSafeToOpen(std::string_view url) {
    constexpr std::string_view Schemes[] = {"http://", "https://", "mailto:", "market://", "itms-apps://", "amzn://"};
    const std::string lowered = Text::ToLower(url);
    return std::ranges::any_of(Schemes, [&](std::string_view scheme) { return lowered.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

} // namespace

const std::string& Name() {
    // This refers into the shared State, so a later SetName changes the text that an earlier
    // caller still holds.
    return Service<State>().Name;
}

void SetName(std::string name) {
    Service<State>().Name = std::move(name);
}

const std::string& Version() {
    return Service<State>().Version;
}

void SetVersion(std::string version) {
    Service<State>().Version = std::move(version);
}

bool IsDevelopmentBuild() {
    return Service<State>().IsDevelopmentBuild;
}

void SetDevelopmentBuild(bool isDevelopmentBuild) {
    Service<State>().IsDevelopmentBuild = isDevelopmentBuild;
}

const std::string& LaunchUrl() {
    return Service<State>().LaunchUrl;
}

void SetLaunchUrl(std::string url) {
    Service<State>().LaunchUrl = std::move(url);
}

Event<const std::string&>& LinkActivated() {
    return Service<State>().LinkActivated;
}

void ActivateLink(std::string url) {
    // Stored before the event is raised, so that a listener that reads LaunchUrl finds the new
    // link.
    SetLaunchUrl(url);
    LinkActivated().Raise(url);
}

bool OpenUrl(const std::string& url) {
    // A query can carry the player's details.
    const std::string shown = url.substr(0, url.find_first_of("?\r\n"));
    if (!IsSafeToOpen(url)) {
        Log::Warning("Refused to open \"{0}\": it is not a web, store or mail link", shown);
        return false;
    }
    if (!Desktop::Current().OpenUrl(url)) {
        Log::Warning("Nothing on this machine could open \"{0}\"", shown);
        return false;
    }
    return true;
}

void ForceCrash() {
    Desktop::Current().Crash();
}

void ForceNativeError(const std::string& message) {
    Desktop::Current().RaiseNativeError(message);
}

} // namespace Bramblewick::Application
