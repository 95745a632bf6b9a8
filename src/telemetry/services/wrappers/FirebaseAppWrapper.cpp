/*
 * Runs the dependency check behind the Firebase services and, when it succeeds, marks them ready
 * and raises the handlers gathered so far. The readiness query, the subscription point and the
 * check's callback share one `State`, which they reach through `Service`.
 */
#include "telemetry/services/wrappers/FirebaseAppWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "telemetry/services/Services.h"

namespace Bramblewick::FirebaseWrapper {
namespace {

struct State {
    FirebaseAppWrapper::AvailableEvent _onAvailable;
    bool _isAvailable = false;
    Telemetry::IServiceApp* _firebaseInstance = nullptr;
};

} // namespace

bool FirebaseAppWrapper::IsAvailable() {
    return Service<State>()._isAvailable;
}

FirebaseAppWrapper::AvailableEvent& FirebaseAppWrapper::OnAvailable() {
    return Service<State>()._onAvailable;
}

void FirebaseAppWrapper::Init() {
    Log::Info("[{0}] Init", Tag);
    Telemetry::App().CheckAndFixDependencies([](Telemetry::DependencyStatus status) {
        if (status != Telemetry::DependencyStatus::Available) {
            Log::Error("[{0}] Could not resolve all Firebase dependencies: {1}", Tag, Telemetry::NameOf(status));
            return;
        }
        State& state = Service<State>();
        state._firebaseInstance = &Telemetry::App();
        // Set before the handlers run, so one that asks `IsAvailable` already gets true.
        state._isAvailable = true;
        state._onAvailable._handlers.Raise();
    });
}

} // namespace Bramblewick::FirebaseWrapper
