/*
 * Checks the app token and starts install attribution with it. An empty token is logged but still
 * returned, and `Start` then declines it, so callers need no check between the two.
 */
#include "game/startup/Attribution.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Application.h"
#include "telemetry/services/Services.h"

namespace Bramblewick::Attribution {

std::string GetAppToken(const std::string& androidToken) {
    if (androidToken.empty()) {
        Log::Error("Android app token in AdjustExtension is empty.");
        Log::Warning("No apptoken provied in AdjustExtension for current platform.");
    }
    return androidToken;
}

bool Start(const std::string& appToken) {
    using Telemetry::AttributionEnvironment;

    // A token of blanks is not empty, so it passes `GetAppToken` without a log entry and is
    // stopped only here.
    if (Text::IsBlank(appToken)) {
        return false;
    }
    const bool sandbox = Application::IsDevelopmentBuild();
    Log::Info(sandbox ? "AdjustEnvironment set to Sandbox" : "AdjustEnvironment set to Production");
    Telemetry::Attribution().Start({
        .AppToken = appToken,
        .Environment = sandbox ? AttributionEnvironment::Sandbox : AttributionEnvironment::Production,
        .AllowSuppressLogLevel = true,
        .LogLevel = Telemetry::AttributionLogLevel::Info,
    });
    return true;
}

} // namespace Bramblewick::Attribution
