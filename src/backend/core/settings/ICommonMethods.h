#pragma once

#include "backend/core/settings/IClientPropertyGetter.h"
#include "engine/core/Event.h"

namespace Bramblewick::FernholdApi {

class SettingsData;

/// The settings module, as other modules see it.
class ICommonMethods {
public:
    virtual ~ICommonMethods() = default;

    /// Raised after each fetch. Settings stored by an earlier run can be read before that.
    virtual Event<const FernholdApi::SettingsData&>& OnSettingsUpdated() = 0;
    virtual IClientPropertyGetter& SettingsPersistedData() const = 0;
};

} // namespace Bramblewick::FernholdApi
