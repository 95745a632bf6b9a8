#pragma once

#include "engine/core/Event.h"

#include <string_view>

namespace Bramblewick::FirebaseWrapper {

/// Starts the telemetry services and tells the other wrappers when they are ready. Main thread only, like all wrappers.
class FirebaseAppWrapper {
public:
    static constexpr std::string_view Tag = "FirebaseAppWrapper";

    /// Subscribes as an `Event` does. A handler added when the services are ready already runs at once, alone.
    class AvailableEvent {
    public:
        template <class... Handler>
        void Add(const Handler&... handler) {
            _handlers.Add(handler...);
            if (IsAvailable()) {
                Event<> latecomer;
                latecomer.Add(handler...);
                latecomer.Raise();
            }
        }

        template <class... Handler>
        void Remove(const Handler&... handler) {
            _handlers.Remove(handler...);
        }

    private:
        friend FirebaseAppWrapper;
        Event<> _handlers;
    };

    static bool IsAvailable();
    static AvailableEvent& OnAvailable();

    /// Starts the dependency check. When that fails the services stay unavailable for the rest of the run.
    static void Init();
};

} // namespace Bramblewick::FirebaseWrapper
