/*
 * Passes crash-report calls on to the service, or keeps them until it is ready. Each public call
 * hands CallOrKeep two actions, one that sends and one that stores the same data in Pending. When
 * the app wrapper reports that it is available, Init opens the gate with Flush, which replays what
 * was stored. The private Crashlytics functions are the one way out to the service, for direct and
 * replayed calls alike.
 */
#include "telemetry/services/wrappers/CrashlyticsWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "telemetry/services/Services.h"
#include "telemetry/services/wrappers/FirebaseAppWrapper.h"
#include "telemetry/services/wrappers/UntilReady.h"

namespace Bramblewick::FirebaseWrapper {

// Messages and exceptions pile up in order. The user id and each custom key hold just their latest
// value, so earlier ones set during the wait are not sent.
struct CrashlyticsWrapper::Pending {
    std::vector<std::string> LogQueue;
    std::vector<std::exception_ptr> ExceptionQueue;
    std::string _tempUserId;
    OrderedMap<std::string, std::string> CustomKeysQueue;

    // A new kind of call has to be added here as well as in Flush, or a Pending that holds nothing
    // else would pass for empty.
    bool IsEmpty() const {
        return LogQueue.empty() && ExceptionQueue.empty() && _tempUserId.empty() && CustomKeysQueue.empty();
    }
};

void CrashlyticsWrapper::ListenForInit() {
    FirebaseAppWrapper::OnAvailable().Add(&Init);
}

bool CrashlyticsWrapper::IsAvailable() {
    return Calls().IsAvailable();
}

void CrashlyticsWrapper::Log(const std::string& message) {
    Calls().CallOrKeep([&] { CrashlyticsLog(message); },
                       [&](Pending& pending) { pending.LogQueue.push_back(message); });
}

void CrashlyticsWrapper::LogException(const std::exception_ptr& exception) {
    // Keeping the exception_ptr keeps the exception object alive until it is replayed.
    Calls().CallOrKeep([&] { CrashlyticsLogException(exception); },
                       [&](Pending& pending) { pending.ExceptionQueue.push_back(exception); });
}

void CrashlyticsWrapper::SetUserId(std::int64_t userId) {
    SetUserId(std::to_string(userId));
}

void CrashlyticsWrapper::SetUserId(const std::string& userId) {
    Calls().CallOrKeep([&] { CrashlyticsSetUserId(userId); }, [&](Pending& pending) { pending._tempUserId = userId; });
}

void CrashlyticsWrapper::SetCustomKey(const std::string& key, const std::string& value) {
    Calls().CallOrKeep([&] { CrashlyticsSetCustomKey(key, value); },
                       [&](Pending& pending) { pending.CustomKeysQueue[key] = value; });
}

UntilReady<CrashlyticsWrapper::Pending>& CrashlyticsWrapper::Calls() {
    return Service<UntilReady<Pending>>();
}

void CrashlyticsWrapper::Init() {
    Bramblewick::Log::Info("[{0}] Init", Tag);
    Calls().Open(Flush);
}

// Order holds within a kind but not between kinds: a message logged after an exception is still
// replayed before it.
void CrashlyticsWrapper::Flush(const Pending& pending) {
    for (const std::string& message : pending.LogQueue) {
        CrashlyticsLog(message);
    }
    for (const std::exception_ptr& exception : pending.ExceptionQueue) {
        CrashlyticsLogException(exception);
    }
    // An id of spaces alone is skipped here, though a direct call would pass it on.
    if (!Text::IsBlank(pending._tempUserId)) {
        CrashlyticsSetUserId(pending._tempUserId);
    }
    for (const auto& [key, value] : pending.CustomKeysQueue) {
        CrashlyticsSetCustomKey(key, value);
    }
}

void CrashlyticsWrapper::CrashlyticsLog(const std::string& message) {
    Telemetry::CrashReports().Log(message);
}

void CrashlyticsWrapper::CrashlyticsLogException(const std::exception_ptr& exception) {
    Telemetry::CrashReports().LogException(exception);
}

void CrashlyticsWrapper::CrashlyticsSetUserId(const std::string& userId) {
    Telemetry::CrashReports().SetUserId(userId);
}

void CrashlyticsWrapper::CrashlyticsSetCustomKey(const std::string& key, const std::string& value) {
    Telemetry::CrashReports().SetCustomKey(key, value);
}

} // namespace Bramblewick::FirebaseWrapper
