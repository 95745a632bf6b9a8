#pragma once

#include "telemetry/services/Services.h"

namespace Bramblewick::FirebaseWrapper {

/// Takes handlers for push tokens and messages at any time, and hands them to the service when that is ready.
class FirebaseMessagingWrapper {
public:
    static constexpr std::string_view Tag = "FirebaseMessagingWrapper";

    static void ListenForInit();
    static bool IsAvailable();

    /// The service's event once it is ready and the waiting list before, so ask anew for every `Add` and `Remove`.
    static Telemetry::MessagingEvent<Telemetry::TokenReceivedEventArgs>& OnTokenReceived();
    static Telemetry::MessagingEvent<Telemetry::MessageReceivedEventArgs>& OnMessageReceived();

    /// These never wait for readiness.
    static Async<> SubscribeAsync(const std::string& topic);
    static Async<> UnsubscribeAsync(const std::string& topic);

    /// No permission is needed on this platform.
    static void RequestPermission() {}

private:
    static void Init();
};

/// Messaging needs no hooks into the application on this platform.
class FirebaseSwizzler {
public:
    static void Init() {}
    static void ShowDelayedDialog() {}
};

} // namespace Bramblewick::FirebaseWrapper
