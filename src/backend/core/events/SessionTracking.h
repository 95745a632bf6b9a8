#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace Bramblewick::FernholdApi {

class EventMethods;

/// Marks the stretches of time in which the player has the game in front of them.
class SessionTracking {
public:
    static constexpr const char* SessionStartEventName = "AppSessionStart";
    static constexpr const char* SessionEndEventName = "AppSessionEnd";
    static constexpr const char* SessionIdKey = "sessionId";

    /// Without a module it logs nothing.
    explicit SessionTracking(Ref<EventMethods> eventMethods = nullptr) : _eventMethods(std::move(eventMethods)) {}

    /// That of the latest session, also after its end; empty before the first.
    const std::string& SessionId() const { return _sessionId; }
    std::string SessionKey() const { return SessionIdKey; }

    void StartSession();
    void EndSession() const;
    void TrackSession(bool hasFocus);

private:
    void LogSessionEvent(const char* eventName) const;

    Ref<EventMethods> _eventMethods;
    std::string _sessionId;
};

} // namespace Bramblewick::FernholdApi
