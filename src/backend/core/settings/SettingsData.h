#pragma once

#include "backend/core/settings/Settings.h"

namespace Bramblewick::FernholdApi {

/// One client property: a key and a JSON text.
class SettingsPropertyData {
public:
    static void Describe(Fields<SettingsPropertyData>& fields);

    SettingsPropertyData() = default;
    SettingsPropertyData(OptionalText key, OptionalText value) : _key(std::move(key)), _value(std::move(value)) {}

    const OptionalText& Key() const { return _key; }
    const OptionalText& Value() const { return _value; }

    /// These throw `DataError` when the value is absent or not JSON of that shape.
    AnyJson ParseValue() const;
    template <class T>
    T GetValue() const {
        return FromJson<T>(ParseValue());
    }

private:
    OptionalText _key;
    OptionalText _value;
};

class BannerCampaignData {
public:
    static void Describe(Fields<BannerCampaignData>& fields);

    BannerCampaignData() = default;
    explicit BannerCampaignData(const TessaroConnector::Settings::BannerCampaign& campaign)
        : _foreignKey(campaign.foreignKey),
          _name(campaign.name),
          _frequency(campaign.frequency),
          _config(campaign.config) {}

private:
    OptionalText _foreignKey;
    OptionalText _name;
    int _frequency = 0;
    OptionalText _config;
};

/// The stored copy of the newest settings.
class SettingsData {
public:
    static void Describe(Fields<SettingsData>& fields);

    /// A list that the answer lacks stays as it was.
    void Set(const TessaroConnector::Settings& settings);

    /// The first with that key, or null.
    const SettingsPropertyData* GetSetting(std::string_view key) const;
    std::vector<std::string> PropertyKeys() const;
    bool HasProperties() const { return !_properties.empty(); }
    /// The server's time when it answered, in milliseconds since 1970.
    std::int64_t Timestamp() const { return _timestamp; }

private:
    std::vector<SettingsPropertyData> _properties;
    std::int64_t _timestamp = 0;
    double _mainRefreshTime = 0;
    double _chatRefreshTime = 0;
    OptionalText _adConfig;
    std::vector<BannerCampaignData> _bannerCampaigns;
};

} // namespace Bramblewick::FernholdApi
