#pragma once

#include "backend/core/config/FernholdConfig.h"

namespace Bramblewick::FernholdApi {

/// The ids of a simulated device, for authoring tools.
class EditorDevice : public Asset {
public:
    enum class DeviceIdType { ManualFixed, ManualEnvironmentSpecific, AutoFixed, AutoEnvironmentSpecific };

    struct EnvironmentSpecificString {
        FernholdConfig::Environment Environment{};
        std::string Value;

        static void Describe(Fields<EnvironmentSpecificString>& fields);
    };

    static void Describe(Fields<EditorDevice>& fields);

    /// Empties the ids, and gives both lists one empty entry per environment.
    void Reset();

    std::string AdvertisingId;
    DeviceIdType deviceIdType = DeviceIdType::ManualFixed;
    std::string DeviceId;
    std::vector<EnvironmentSpecificString> DeviceIdEnvironmentSpecific;
    std::string DeviceIdPlayerPrefKeyFixed;
    std::vector<EnvironmentSpecificString> DeviceIdPlayerPrefKeysEnvironmentSpecific;
};

EnumTable DescribeEnum(EditorDevice::DeviceIdType);

} // namespace Bramblewick::FernholdApi
