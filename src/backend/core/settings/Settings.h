#pragma once

#include "backend/core/records/User.h"

namespace Bramblewick::TessaroConnector {

/// The server's settings for this client.
struct Settings : Response {
    struct SettingProperty {
        OptionalText key;
        /// JSON text.
        OptionalText value;

        /// False without a value. Throws `std::invalid_argument` unless it is "true" or "false", in any case.
        bool ToBool() const;

        /// A new `T` without a value. Throws when it is not JSON of that shape.
        template <class T>
        T GetValue() const {
            return value ? FromJson<T>(*value) : T();
        }

        static void Describe(Fields<SettingProperty>& fields);
    };

    struct BannerCampaign {
        OptionalText foreignKey;
        OptionalText name;
        int frequency = 0;
        OptionalText config;

        static void Describe(Fields<BannerCampaign>& fields);
    };

    std::optional<std::vector<SettingProperty>> properties;
    /// The server's time, in milliseconds since 1970.
    std::int64_t timestamp = 0;
    double mainRefreshTime = 0;
    double chatRefreshTime = 0;
    OptionalText adConfig;
    std::optional<std::vector<BannerCampaign>> bannerCampaigns;

    /// The first with that key, or null.
    const SettingProperty* GetProperty(std::string_view key) const;

    static void Describe(Fields<Settings>& fields);
};

} // namespace Bramblewick::TessaroConnector

namespace Bramblewick::FernholdApi {

struct RequestSettings : Request<TessaroConnector::Settings> {
    static constexpr APIAttribute API{.uri = "game/common/settings",
                                      .description = "Gets the settings from the server."};

    OptionalText adConfigId;
    SessionUser user;

    static void Describe(Fields<RequestSettings>& fields);
};

} // namespace Bramblewick::FernholdApi
