/*
 * Stores new settings through `UpdateData` and answers lookups of client properties from the
 * stored copy by way of `FindProperty`.
 */
#include "backend/core/settings/SettingsPersistedData.h"

#include "backend/core/device/Utils.h"
#include "backend/core/settings/CommonMethods.h"

namespace Bramblewick::FernholdApi {

void SettingsPersistedData::Set(const TessaroConnector::Settings& settings) {
    UpdateData([&](SettingsData& data) { data.Set(settings); });
}

OptionalText SettingsPersistedData::TryGetClientPropertyRaw(std::string_view key) {
    const SettingsPropertyData* property = FindProperty(key);
    // The result is also empty for a property that exists without a value; `HasClientProperty`
    // tells the two cases apart.
    return property ? property->Value() : std::nullopt;
}

bool SettingsPersistedData::ReadClientProperty(std::string_view key, const ValueType& type, void* value) {
    const SettingsPropertyData* property = FindProperty(key);
    if (!property) {
        return false;
    }
    // `ParseValue` throws for an absent value too, so that case is logged and reported as false,
    // just like bad JSON. Exceptions other than `DataError` pass through.
    try {
        type.Read(value, property->ParseValue().Value(), {});
        return true;
    } catch (const DataError& error) {
        Utils::LogError(CommonMethods::Tag, Utils::FullText(error.In(key)));
        return false;
    }
}

const SettingsPropertyData* SettingsPersistedData::FindProperty(std::string_view key) {
    const std::shared_ptr<SettingsData> settings = Get();
    return settings ? settings->GetSetting(key) : nullptr;
}

} // namespace Bramblewick::FernholdApi
