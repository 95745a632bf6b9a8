/*
 * Supplies the device id, locale and time zone for the platform classes, from the engine's device
 * facts, the clock, the preferences or a new GUID.
 */
#include "backend/core/device/PlatformUtils.h"

#include "engine/core/Clock.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Device.h"

namespace Bramblewick::FernholdApi {

std::string UtilsAndroid::GetDeviceId() {
    return Device::Facts().UniqueId;
}

std::string UtilsAndroid::GetLocale() {
    // Language "en" and country "US" give "en_US".
    return fmt::format("{0}_{1}", Device::Facts().Language, Device::Facts().Country);
}

std::string UtilsAndroid::GetTimeZoneId() {
    return Clock::TimeZoneId();
}

UtilsStub::UtilsStub(FernholdConfig& config) : _config(&config) {
    Log::Info("[Fernhold] Not running on known platform. Using stub utils");
}

std::string UtilsStub::GetDeviceId() {
    // An empty preference counts as no id. The first call stores a new one, and later calls find
    // it there.
    if (Preferences::GetString(DeviceIdKey).empty()) {
        Preferences::SetString(DeviceIdKey, Guid::New().ToString());
    }
    return Preferences::GetString(DeviceIdKey);
}

std::string UtilsStandaloneMac::GetDeviceId() {
    return Guid::New().ToString();
}

} // namespace Bramblewick::FernholdApi
