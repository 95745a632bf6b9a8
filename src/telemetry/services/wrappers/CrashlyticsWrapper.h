#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace Bramblewick::FirebaseWrapper {

template <class Pending>
class UntilReady;

/// Takes crash-report calls at any time. Until the service is ready they wait in memory, and are then replayed kind by
/// kind: breadcrumbs, exceptions, user id, custom keys.
class CrashlyticsWrapper {
public:
    static constexpr std::string_view Tag = "CrashlyticsWrapper";

    static void ListenForInit();
    static bool IsAvailable();

    static void Log(const std::string& message);
    static void LogException(const std::exception_ptr& exception);
    static void SetUserId(std::int64_t userId);
    /// A blank id is dropped if it has to wait.
    static void SetUserId(const std::string& userId);
    static void SetCustomKey(const std::string& key, const std::string& value);

private:
    struct Pending;

    static UntilReady<Pending>& Calls();
    static void Init();
    static void Flush(const Pending& pending);

    static void CrashlyticsLog(const std::string& message);
    static void CrashlyticsLogException(const std::exception_ptr& exception);
    static void CrashlyticsSetUserId(const std::string& userId);
    static void CrashlyticsSetCustomKey(const std::string& key, const std::string& value);
};

} // namespace Bramblewick::FirebaseWrapper
