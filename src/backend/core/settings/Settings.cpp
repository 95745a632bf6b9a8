/*
 * Maps the server's settings answer, and the request for it, to named wire fields, and reads
 * single properties out of the answer. The `Describe` functions pair a wire name with a member,
 * `GetProperty` finds a property by key, and `ToBool` or `GetValue` then turns its text into a
 * value. The value stays text until then, so a malformed one surfaces only when it is read.
 */
#include "backend/core/settings/Settings.h"

#include "engine/core/Text.h"

namespace Bramblewick::TessaroConnector {

void Settings::SettingProperty::Describe(Fields<SettingProperty>& fields) {
    fields.Add("key", &SettingProperty::key).Add("value", &SettingProperty::value);
}

void Settings::BannerCampaign::Describe(Fields<BannerCampaign>& fields) {
    fields.Add("foreignKey", &BannerCampaign::foreignKey)
        .Add("name", &BannerCampaign::name)
        .Add("frequency", &BannerCampaign::frequency)
        .Add("config", &BannerCampaign::config);
}

void Settings::Describe(Fields<Settings>& fields) {
    fields.Inherit<Response>()
        .Add("properties", &Settings::properties)
        .SingleOrList()
        .Add("timestamp", &Settings::timestamp)
        .Add("mainRefreshTime", &Settings::mainRefreshTime)
        .Add("chatRefreshTime", &Settings::chatRefreshTime)
        .Add("adConfig", &Settings::adConfig)
        .Add("bannerCampaigns", &Settings::bannerCampaigns)
        .SingleOrList();
}

bool Settings::SettingProperty::ToBool() const {
    // Only an absent value becomes "false"; an empty text still goes to the parser.
    if (const std::optional<bool> flag = Text::ParseBool(value.value_or("false"))) {
        return *flag;
    }
    throw std::invalid_argument(fmt::format("the setting \"{0}\" is neither true nor false", key.value_or("")));
}

const Settings::SettingProperty* Settings::GetProperty(std::string_view key) const {
    // An absent list is walked as an empty one. A property without a key matches nothing, not even
    // an empty `key`.
    for (const SettingProperty& property : FernholdApi::OrEmpty(properties)) {
        if (property.key == key) {
            return &property;
        }
    }
    return nullptr;
}

} // namespace Bramblewick::TessaroConnector

namespace Bramblewick::FernholdApi {

void RequestSettings::Describe(Fields<RequestSettings>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("adConfigId", &RequestSettings::adConfigId)
        .Add("user", &RequestSettings::user);
}

} // namespace Bramblewick::FernholdApi
