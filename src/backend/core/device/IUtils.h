#pragma once

#include "backend/core/device/ClientGeneratedId.h"
#include "engine/async/Promise.h"

namespace Bramblewick::FernholdApi {

/// The device facts that differ from platform to platform.
class IUtils {
public:
    virtual ~IUtils() = default;

    virtual std::string GetDeviceId() = 0;
    /// As in "en_US".
    virtual std::string GetLocale() = 0;
    virtual std::string GetPlatform() = 0;
    virtual std::string GetTimeZoneId() = 0;
    virtual ClientGeneratedId GetClientGeneratedId() = 0;
    virtual Promise<std::string> GetAdvertisingId() = 0;
};

} // namespace Bramblewick::FernholdApi
