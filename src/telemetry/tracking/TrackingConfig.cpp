/*
 * Implements the tracking configuration: parameters, the events that use them, and the names under
 * which `Fields` knows their members. Events refer to parameters by id, which `GetParameterFromId`
 * looks up in the list. The constructors that take a key or an event name create an id from the
 * clock, and a lookup fills in parameter ids it finds missing.
 */
#include "telemetry/tracking/TrackingConfig.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace Bramblewick::Jov::Core::Tracking {

namespace {

constexpr std::string_view NoDefaultConfig = "Unable to find DefaultTracking in project";

// Joins the prefix and the clock's current tick count: at tick 1234 a parameter gets "param_1234"
// and an event "event_1234".
std::string NewId(const std::string& prefix) {
    return prefix + std::to_string(Clock::Now().Ticks());
}

} // namespace

TrackingParameter::TrackingParameter(std::string key, std::string group)
    : Key(std::move(key)), Group(std::move(group)) {
    SetUniqueId();
}

// Overwrites any id already set. Events that list the old id are not updated, so they would no
// longer find this parameter.
void TrackingParameter::SetUniqueId() {
    _uniqueId = NewId("param_");
}

void TrackingParameter::Describe(Fields<TrackingParameter>& fields) {
    // The id is listed with the other fields because events refer to it; one made anew on each
    // load would break those references.
    fields.Add("UniqueId", &TrackingParameter::_uniqueId)
        .Add("Key", &TrackingParameter::Key)
        .Add("ParameterType", &TrackingParameter::ParameterType)
        .Add("IsCustom", &TrackingParameter::IsCustom)
        .Add("StringAssertions", &TrackingParameter::StringAssertions)
        .Add("BoolAssertions", &TrackingParameter::BoolAssertions)
        .Add("IntAssertions", &TrackingParameter::IntAssertions)
        .Add("FloatAssertions", &TrackingParameter::FloatAssertions)
        .Add("LongAssertions", &TrackingParameter::LongAssertions)
        .Add("DecimalAssertions", &TrackingParameter::DecimalAssertions)
        .Add("ParameterTooltip", &TrackingParameter::ParameterTooltip)
        .Add("Group", &TrackingParameter::Group);
}

void TrackingEventParameter::Describe(Fields<TrackingEventParameter>& fields) {
    fields.Add("UniqueId", &TrackingEventParameter::UniqueId).Add("IsOptional", &TrackingEventParameter::IsOptional);
}

TrackingEvent::TrackingEvent(std::string eventName, std::string group)
    : EventName(std::move(eventName)), Group(std::move(group)) {
    SetUniqueId();
}

void TrackingEvent::SetUniqueId() {
    _uniqueId = NewId("event_");
}

// Compares ids only, so an optional parameter counts as contained too.
bool TrackingEvent::ContainsParameter(const std::string& uniqueId) const {
    return std::ranges::count(TrackingEventParameters, uniqueId, &TrackingEventParameter::UniqueId) > 0;
}

void TrackingEvent::Describe(Fields<TrackingEvent>& fields) {
    fields.Add("UniqueId", &TrackingEvent::_uniqueId)
        .Add("EventName", &TrackingEvent::EventName)
        .Add("TrackingEventParameters", &TrackingEvent::TrackingEventParameters)
        .Add("EventTooltip", &TrackingEvent::EventTooltip)
        .Add("Group", &TrackingEvent::Group);
}

std::vector<TrackingParameter> DefaultTrackingConfig::AddDefaultVariables(std::vector<TrackingParameter> parameters) {
    Log::Error(NoDefaultConfig);
    return parameters;
}

std::vector<TrackingEvent> DefaultTrackingConfig::AddDefaultEvents(std::vector<TrackingEvent> events) {
    Log::Error(NoDefaultConfig);
    return events;
}

// Each list is moved out and replaced by what the helper returns, so a helper must hand back the
// entries it was given or they are lost. Both helpers log an error and add nothing, so one call
// logs twice and keeps the lists as they were.
void TrackingConfig::SetDefault() {
    TrackingParameters = DefaultTrackingConfig::AddDefaultVariables(std::move(TrackingParameters));
    TrackingEvents = DefaultTrackingConfig::AddDefaultEvents(std::move(TrackingEvents));
}

// The result points into `TrackingParameters`, so it is good only until that list is replaced or
// reallocates. An unknown id gives null.
TrackingParameter* TrackingConfig::GetParameterFromId(const std::string& id) {
    // Leaves before the loop, so an empty id can't match a parameter that lacks one, and no ids
    // are filled in.
    if (id.empty()) {
        return nullptr;
    }
    for (TrackingParameter& parameter : TrackingParameters) {
        // Fills in missing ids on the way, so a lookup can change the configuration. The loop
        // stops at the match: parameters behind it keep their empty ids until a later search gets
        // that far. A new id is not compared with `id` in the same pass.
        if (parameter.UniqueId().empty()) {
            parameter.SetUniqueId();
            Log::Info("UniqueId is null for parameter {0}. Applying new id {1}", parameter.Key, parameter.UniqueId());
        } else if (parameter.UniqueId() == id) {
            return &parameter;
        }
    }
    return nullptr;
}

void TrackingConfig::Describe(Fields<TrackingConfig>& fields) {
    fields.Add("MethodsScriptFolder", &TrackingConfig::MethodsScriptFolder)
        .Add("TrackingEvents", &TrackingConfig::TrackingEvents)
        .Add("TrackingParameters", &TrackingConfig::TrackingParameters)
        .Add("ScriptName", &TrackingConfig::ScriptName)
        .Add("CustomParameterInterfaceName", &TrackingConfig::CustomParameterInterfaceName)
        .Add("Accessor", &TrackingConfig::Accessor);
}

} // namespace Bramblewick::Jov::Core::Tracking
