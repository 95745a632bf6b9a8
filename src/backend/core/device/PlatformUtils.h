/*
 * Implements `IUtils` once per kind of platform. `UtilsAndroid` reads real device facts, and its
 * two subclasses change only the platform name; `UtilsStub` and `UtilsStandaloneMac` answer mostly
 * with constants. None of them offers a client-generated id, and each reports a missing
 * advertising id as a promise resolved with an empty string, so callers need not treat it as a
 * failure.
 */
#pragma once

#include "backend/core/config/FernholdConfig.h"
#include "backend/core/device/IUtils.h"

namespace Bramblewick::FernholdApi {

/// Answers with the engine's facts about the machine. It has no advertising id.
class UtilsAndroid : public IUtils {
public:
    std::string GetDeviceId() override;
    std::string GetLocale() override;
    // The name used when no subclass says which store the device belongs to.
    std::string GetPlatform() override { return "androidunknown"; }
    std::string GetTimeZoneId() override;
    ClientGeneratedId GetClientGeneratedId() override { return ClientGeneratedId::Unavailable(); }
    Promise<std::string> GetAdvertisingId() override { return Promise<std::string>::Resolved(""); }
};

class UtilsGoogle : public UtilsAndroid {
public:
    std::string GetPlatform() override { return "android"; }
};

class UtilsAmazon : public UtilsAndroid {
public:
    std::string GetPlatform() override { return "amazon"; }
};

/// For a platform that tells nothing: it makes up a device id and keeps it in the preferences.
class UtilsStub : public IUtils {
public:
    static constexpr std::string_view DeviceIdKey = "DeviceId";
    static constexpr std::string_view ClientGeneratedIdKey = "ClientGeneratedId";

    explicit UtilsStub(FernholdConfig& config);

    std::string GetDeviceId() override;
    std::string GetLocale() override { return "en_US"; }
    std::string GetPlatform() override { return "android"; }
    // Comes from the configuration, which answers "UTC" when no zone is set.
    std::string GetTimeZoneId() override { return _config->GetEditorTimeZoneId(); }
    ClientGeneratedId GetClientGeneratedId() override { return ClientGeneratedId::Unavailable(); }
    Promise<std::string> GetAdvertisingId() override { return Promise<std::string>::Resolved(""); }

private:
    Ref<FernholdConfig> _config;
};

// Its device id is not stored, so a caller that needs a steady one must keep it. `Utils` does so:
// it asks once and holds the answer for its own lifetime.
class UtilsStandaloneMac : public IUtils {
public:
    /// A new one on every call.
    std::string GetDeviceId() override;
    std::string GetLocale() override { return "en_US"; }
    std::string GetPlatform() override { return "mac"; }
    std::string GetTimeZoneId() override { return "UTC"; }
    ClientGeneratedId GetClientGeneratedId() override { return ClientGeneratedId::Unavailable(); }
    Promise<std::string> GetAdvertisingId() override { return Promise<std::string>::Resolved(""); }
};

} // namespace Bramblewick::FernholdApi
