#pragma once

#include "backend/core/config/FernholdConfig.h"
#include "backend/core/device/IUtils.h"
#include "engine/core/DateTime.h"

namespace Bramblewick::FernholdApi {

/// The facts about device and application that requests carry, and the backend client's small static helpers.
class Utils : public Living {
public:
    /// Picks the platform's facts by the configuration's store.
    explicit Utils(FernholdConfig& config);
    Utils(FernholdConfig& config, std::unique_ptr<IUtils> implementation);

    std::string GetVersion() const;
    std::string GetOperatingSystem() const;
    std::string GetDeviceModel() const;
    /// Kept once it is not empty.
    const std::string& GetDeviceId();
    std::string GetLocale() const { return _implementation->GetLocale(); }
    std::string GetTimeZoneId() const { return _implementation->GetTimeZoneId(); }
    std::string GetPlatform() const { return _implementation->GetPlatform(); }
    int GetApplicationId() const { return _fernholdConfig->GetApplicationId(); }
    FernholdConfig::Environment GetEnvironment() const { return _fernholdConfig->GetEnvironment(); }
    /// "Platform/application name/version".
    std::string GetUserAgent() const;
    const ClientGeneratedId& GetClientGeneratedId();
    /// Empty when the device has none or withholds it. A failed look-up rejects; it never throws.
    Promise<std::string> GetAdvertisingId() const;

    /// These write "[tag] message".
    static void Log(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
    /// The exception's type and message.
    static std::string FullText(const std::exception& exception);

    static DateTime ToUtcDateTime(std::int64_t utcTimestampInMilliSec) {
        return DateTime::FromUnixMilliseconds(utcTimestampInMilliSec);
    }
    /// In the device's time zone.
    static DateTime ToDateTime(std::int64_t utcTimestampInMilliSec) {
        return ToUtcDateTime(utcTimestampInMilliSec).ToLocal();
    }

    template <class T>
    static Promise<> ToNonGenericPromise(const Promise<T>& promise) {
        return promise.WithoutValue();
    }

private:
    std::unique_ptr<IUtils> _implementation;
    Ref<FernholdConfig> _fernholdConfig;
    std::string _deviceId;
    std::optional<ClientGeneratedId> _clientGeneratedId;
};

} // namespace Bramblewick::FernholdApi
