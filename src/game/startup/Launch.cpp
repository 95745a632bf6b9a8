/*
 * Brings a program up in a fixed order: type registration, server addresses, debug options, first
 * scene, telemetry.
 */
#include "game/startup/Launch.h"

#include "backend/core/Registration.h"
#include "backend/core/config/FernholdConfig.h"
#include "engine/scene/Scenes.h"
#include "game/Registration.h"
#include "game/debug/DebugOptionRegistry.h"
#include "game/debug/DebugOptions.h"
#include "helpcenter/host/JovCenterSettings.h"
#include "telemetry/services/StartUp.h"
#include "telemetry/tracking/Registration.h"
#include "ui/navigation/Registration.h"

namespace Bramblewick {

void Launch(const std::string& apiUrl, const std::string& firstScene) {
    RegisterBackendCoreTypes();
    Jov::Core::Tracking::RegisterTrackingTypes();
    RegisterNavigationTypes();
    RegisterGameTypes();

    FernholdApi::FernholdConfig::UseServer(apiUrl);
    JovCenterTool::JovCenterSettings::UseServer(apiUrl);
    DebugOptions::Instance().RegisterWith(DebugOptionRegistry::Current());
    // Types and server addresses have to be in place by now, since a component of the first scene
    // may turn to the backend on creation, as LoadingSceneController does.
    Scenes::LoadNow(firstScene);
    Telemetry::StartUp();
}

} // namespace Bramblewick
