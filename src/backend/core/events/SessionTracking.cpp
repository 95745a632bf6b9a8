/*
 * Turns gains and losses of focus into start and end events that share a session id, and hands
 * them to EventMethods.
 */
#include "backend/core/events/SessionTracking.h"

#include "backend/core/events/EventMethods.h"
#include "engine/core/Guid.h"

namespace Bramblewick::FernholdApi {

void SessionTracking::StartSession() {
    // Set before the logging, so that the start event already carries the new id.
    _sessionId = Guid::New().ToString();
    LogSessionEvent(SessionStartEventName);
}

void SessionTracking::EndSession() const {
    LogSessionEvent(SessionEndEventName);
}

void SessionTracking::TrackSession(bool hasFocus) {
    if (hasFocus) {
        StartSession();
    } else {
        EndSession();
    }
}

void SessionTracking::LogSessionEvent(const char* eventName) const {
    if (_eventMethods) {
        // Goes past LogCustomEvent, which would throw because sessionId is already among the
        // variables.
        _eventMethods->ProcessLogEvent(eventName, TessaroConnector::TrackVars::Create().Add(SessionIdKey, _sessionId));
    }
}

} // namespace Bramblewick::FernholdApi
