/*
 * Starts the app wrapper, has the service wrappers listen for its readiness, and last sets up the
 * recording of native faults. Listening after Init is early enough because readiness comes in a
 * later frame.
 */
#include "telemetry/services/StartUp.h"

#include "telemetry/services/local/LocalServices.h"
#include "telemetry/services/wrappers/CrashlyticsWrapper.h"
#include "telemetry/services/wrappers/FirebaseAnalyticsWrapper.h"
#include "telemetry/services/wrappers/FirebaseAppWrapper.h"
#include "telemetry/services/wrappers/FirebaseMessagingWrapper.h"

namespace Bramblewick::Telemetry {

void StartUp() {
    using namespace FirebaseWrapper;
    FirebaseAppWrapper::Init();
    FirebaseAnalyticsWrapper::ListenForInit();
    CrashlyticsWrapper::ListenForInit();
    FirebaseMessagingWrapper::ListenForInit();
    LocalCrashReports::WatchNativeFaults();
}

} // namespace Bramblewick::Telemetry
