/*
 * Looks up a predefined event's name only when Name is called, so an event can be queued by its
 * type before the service is ready.
 */
#include "telemetry/services/wrappers/EventWrapper.h"

#include "telemetry/services/Services.h"

namespace Bramblewick::FirebaseWrapper {

std::string EventWrapper::Name() const {
    switch (_nameEnum) {
    case EventType::Share:
        return Telemetry::PredefinedNames::EventShare;
    case EventType::LevelEnd:
        return Telemetry::PredefinedNames::EventLevelEnd;
    case EventType::LevelStart:
        return Telemetry::PredefinedNames::EventLevelStart;
    }
    return _nameStr;
}

} // namespace Bramblewick::FirebaseWrapper
