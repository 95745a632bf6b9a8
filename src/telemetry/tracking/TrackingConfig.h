#pragma once

#include "engine/data/Asset.h"
#include "telemetry/tracking/Assertions.h"

namespace Bramblewick::Jov::Core::Tracking {

enum class Accessor { Public = 0, Internal = 1 };

enum class ParameterType { String = 0, Bool = 1, Int = 2, Float = 3, Long = 4, Decimal = 5 };

class TrackingParameter {
public:
    /// This one has no id; it is for reading from data.
    TrackingParameter() = default;
    TrackingParameter(std::string key, std::string group);

    /// The name as sent.
    std::string Key;
    Tracking::ParameterType ParameterType = Tracking::ParameterType::String;
    /// Whether the value comes from the provider of custom parameters instead of the caller.
    bool IsCustom = false;
    std::vector<Tracking::StringAssertions> StringAssertions;
    std::vector<Tracking::BoolAssertions> BoolAssertions;
    std::vector<Tracking::IntAssertions> IntAssertions;
    std::vector<Tracking::FloatAssertions> FloatAssertions;
    std::vector<Tracking::LongAssertions> LongAssertions;
    std::vector<Tracking::DecimalAssertions> DecimalAssertions;
    std::string ParameterTooltip;
    std::string Group;

    [[nodiscard]] const std::string& UniqueId() const { return _uniqueId; }
    /// Makes a new id from the local time.
    void SetUniqueId();

    static void Describe(Fields<TrackingParameter>& fields);

private:
    std::string _uniqueId;
};

struct TrackingEventParameter {
    /// That of a `TrackingParameter`.
    std::string UniqueId;
    bool IsOptional = false;

    static void Describe(Fields<TrackingEventParameter>& fields);
};

class TrackingEvent {
public:
    /// This one has no id; it is for reading from data.
    TrackingEvent() = default;
    TrackingEvent(std::string eventName, std::string group);

    std::string EventName;
    std::vector<TrackingEventParameter> TrackingEventParameters;
    std::string EventTooltip;
    std::string Group;

    [[nodiscard]] const std::string& UniqueId() const { return _uniqueId; }
    /// Makes a new id from the local time.
    void SetUniqueId();
    [[nodiscard]] bool ContainsParameter(const std::string& uniqueId) const;

    static void Describe(Fields<TrackingEvent>& fields);

private:
    std::string _uniqueId;
};

/// Would add a project-wide default configuration to a configuration's lists. The game has none, so both operations
/// log an error and give the list back as it was.
class DefaultTrackingConfig {
public:
    static std::vector<TrackingParameter> AddDefaultVariables(std::vector<TrackingParameter> parameters);
    static std::vector<TrackingEvent> AddDefaultEvents(std::vector<TrackingEvent> events);
};

/// A designer's description of the events and parameters of a typed tracking API. The running game does not read it.
class TrackingConfig : public Asset {
public:
    static constexpr std::string_view DefaultAssetName = "TrackingConfig";

    /// Where the API's code lies, and what it is called.
    std::string MethodsScriptFolder;
    std::vector<TrackingEvent> TrackingEvents;
    std::vector<TrackingParameter> TrackingParameters;
    std::string ScriptName = "TrackingApi";
    std::string CustomParameterInterfaceName = "ICustomTrackingParameters";
    Tracking::Accessor Accessor = Tracking::Accessor::Public;

    void SetDefault();
    /// Null for an empty or unknown id. Parameters without an id that the search passes are given one.
    TrackingParameter* GetParameterFromId(const std::string& id);

    static void Describe(Fields<TrackingConfig>& fields);
};

} // namespace Bramblewick::Jov::Core::Tracking
