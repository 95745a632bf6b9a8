/*
 * Keeps a storable copy of the server's settings and looks properties up in it. `Set` copies an
 * answer in, `GetSetting` finds a property by key, and `ParseValue` parses its text only when
 * asked. The `Describe` functions name the fields with a leading underscore, unlike those of the
 * server's answer.
 */
#include "backend/core/settings/SettingsData.h"

namespace Bramblewick::FernholdApi {

void SettingsPropertyData::Describe(Fields<SettingsPropertyData>& fields) {
    fields.Add("_key", &SettingsPropertyData::_key).Add("_value", &SettingsPropertyData::_value);
}

void BannerCampaignData::Describe(Fields<BannerCampaignData>& fields) {
    fields.Add("_foreignKey", &BannerCampaignData::_foreignKey)
        .Add("_name", &BannerCampaignData::_name)
        .Add("_frequency", &BannerCampaignData::_frequency)
        .Add("_config", &BannerCampaignData::_config);
}

void SettingsData::Describe(Fields<SettingsData>& fields) {
    fields.Add("_properties", &SettingsData::_properties)
        .Add("_timestamp", &SettingsData::_timestamp)
        .Add("_mainRefreshTime", &SettingsData::_mainRefreshTime)
        .Add("_chatRefreshTime", &SettingsData::_chatRefreshTime)
        .Add("_adConfig", &SettingsData::_adConfig)
        .Add("_bannerCampaigns", &SettingsData::_bannerCampaigns);
}

// Unlike `SettingProperty::GetValue`, which makes a default value, this treats an absent value as
// an error and names the key in it.
AnyJson SettingsPropertyData::ParseValue() const {
    if (!_value) {
        throw DataError(fmt::format("the setting \"{0}\" has no value", _key.value_or("")));
    }
    return AnyJson::Parse(*_value);
}

void SettingsData::Set(const TessaroConnector::Settings& settings) {
    _timestamp = settings.timestamp;
    _mainRefreshTime = settings.mainRefreshTime;
    _chatRefreshTime = settings.chatRefreshTime;
    _adConfig = settings.adConfig;
    // The plain fields above are overwritten even when the answer left them at 0 or absent, but a
    // list is replaced only when present. A present but empty list therefore clears the stored
    // one.
    if (settings.properties) {
        _properties.clear();
        for (const auto& property : *settings.properties) {
            _properties.emplace_back(property.key, property.value);
        }
    }
    if (const auto& campaigns = settings.bannerCampaigns) {
        _bannerCampaigns = std::vector<BannerCampaignData>(campaigns->begin(), campaigns->end());
    }
}

// The pointer leads into `_properties`, so a `Set` that brings properties invalidates it.
const SettingsPropertyData* SettingsData::GetSetting(std::string_view key) const {
    for (const SettingsPropertyData& property : _properties) {
        if (property.Key() == key) {
            return &property;
        }
    }
    return nullptr;
}

// Keeps order and duplicates; a property without a key shows up as an empty string.
std::vector<std::string> SettingsData::PropertyKeys() const {
    std::vector<std::string> keys;
    for (const SettingsPropertyData& property : _properties) {
        keys.push_back(property.Key().value_or(""));
    }
    return keys;
}

} // namespace Bramblewick::FernholdApi
