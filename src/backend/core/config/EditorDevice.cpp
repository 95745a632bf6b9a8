/*
 * Lists the fields of `EditorDevice` under their text names and gives a device its starting
 * values.
 */
#include "backend/core/config/EditorDevice.h"

namespace Bramblewick::FernholdApi {

void EditorDevice::EnvironmentSpecificString::Describe(Fields<EnvironmentSpecificString>& fields) {
    fields.Add("Environment", &EnvironmentSpecificString::Environment).Add("Value", &EnvironmentSpecificString::Value);
}

void EditorDevice::Describe(Fields<EditorDevice>& fields) {
    fields.Add("AdvertisingId", &EditorDevice::AdvertisingId)
        .Add("deviceIdType", &EditorDevice::deviceIdType)
        .Add("DeviceId", &EditorDevice::DeviceId)
        .Add("DeviceIdEnvironmentSpecific", &EditorDevice::DeviceIdEnvironmentSpecific)
        .Add("DeviceIdPlayerPrefKeyFixed", &EditorDevice::DeviceIdPlayerPrefKeyFixed)
        .Add("DeviceIdPlayerPrefKeysEnvironmentSpecific", &EditorDevice::DeviceIdPlayerPrefKeysEnvironmentSpecific);
}

void EditorDevice::Reset() {
    AdvertisingId.clear();
    DeviceId.clear();
    deviceIdType = DeviceIdType::ManualFixed;
    DeviceIdPlayerPrefKeyFixed = "EDITOR_DEVICE_ID_FIXED";
    DeviceIdEnvironmentSpecific.clear();
    // Going through the enumeration's values means that a new environment gets its entry without a
    // change here.
    for (const FernholdConfig::Environment environment : EnumValues<FernholdConfig::Environment>()) {
        DeviceIdEnvironmentSpecific.push_back({environment, ""});
    }
    // This copies the list just filled, so it must stay after the loop. The two lists are
    // independent from then on.
    DeviceIdPlayerPrefKeysEnvironmentSpecific = DeviceIdEnvironmentSpecific;
}

// The names stand in the order of the enumeration, which counts from 0: "AutoFixed" is third, for
// the value 2. A new value must go to the same place in both.
EnumTable DescribeEnum(EditorDevice::DeviceIdType) {
    return {"ManualFixed", "ManualEnvironmentSpecific", "AutoFixed", "AutoEnvironmentSpecific"};
}

} // namespace Bramblewick::FernholdApi
