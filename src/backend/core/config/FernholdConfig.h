#pragma once

#include "engine/data/Asset.h"

namespace Bramblewick::FernholdApi {

class EditorDevice;

/// Says which server the backend client talks to, and as which application.
class FernholdConfig : public Asset {
public:
    static constexpr std::string_view AssetName = "FernholdConfig";
    static constexpr std::string_view AssetExtension = "asset";
    static constexpr std::string_view FernholdDir = "Fernhold";
    static constexpr std::string_view ResourcesDir = "Resources";

    enum class Environment { Staging, Beta, Production };
    enum class Platform { Android, iOS, Amazon, WebGL, Mac };
    enum class AndroidStore { GooglePlay, Amazon };
    enum class LoginRegistrationType { Auto, Manual };
    enum class CurrencyId {
        Coin = 1,
        Star,
        IAP,
        FacebookConnect,
        TournamentPoints,
        Ink,
        Hint,
        Chips,
        Stamp,
        Gem,
        Dust,
        Crystal,
        SuperHint = 20,
        MegaHint,
        CustomCurrency1 = 30,
        CustomCurrency2,
        CustomCurrency3,
        CustomCurrency4,
        CustomCurrency5,
        CustomCurrency6,
    };

    class AdConfig {
    public:
        static void Describe(Fields<AdConfig>& fields);

        FernholdConfig::Environment Environment() const { return _environment; }
        FernholdConfig::Platform Platform() const { return _platform; }
        const std::string& Id() const { return _id; }

    private:
        FernholdConfig::Environment _environment{};
        FernholdConfig::Platform _platform{};
        std::string _id;
    };

    /// A wallet currency as the server defines it.
    class Currency {
    public:
        static void Describe(Fields<Currency>& fields);

        CurrencyId Id() const { return _id; }

    private:
        CurrencyId _id{};
    };

    static void Describe(Fields<FernholdConfig>& fields);

    /// The asset "FernholdConfig", or the defaults when there is none.
    static FernholdConfig& Instance();

    /// Points the client at this API base in every environment. A program calls it before its first scene loads.
    /// Throws `std::invalid_argument` for a URL that would be ignored.
    static void UseServer(const std::string& apiUrl);

    /// True for an absolute URL that ends in "/api/".
    static bool IsApiUrlOverrideValid(std::string_view overrideUrl);

    /// The override if it is valid, and else the environment's built-in URL.
    std::string GetServerUrl() const;
    const std::string& GetApiUrlOverride() const;

    Environment GetEnvironment() const { return _environment; }
    const std::string& GetApplicationKey() const { return _applicationKey; }
    const std::string& GetApplicationName() const { return _applicationName; }
    int GetApplicationId() const;
    AndroidStore GetAndroidStore() const { return _androidStore; }
    Platform GetPlatform() const { return Platform::Android; }
    /// The first one for this platform and environment.
    std::optional<AdConfig> GetAdConfig() const;
    const std::string& GetFacebookGamePageUrl() const { return _facebookGamePageUrl; }
    std::string GetEditorTimeZoneId() const { return _editorTimeZoneId.empty() ? "UTC" : _editorTimeZoneId; }

private:
    Environment _environment = Environment::Staging;
    /// Wins over the three below.
    std::string _apiUrlOverride;
    std::string _stagingApiUrlOverride;
    std::string _betaApiUrlOverride;
    std::string _productionApiUrlOverride;
    std::string _applicationKey;
    std::string _applicationName;
    int _applicationIdProduction = 0;
    int _applicationIdBeta = 0;
    int _applicationIdStaging = 0;
    AndroidStore _androidStore = AndroidStore::GooglePlay;
    std::vector<AdConfig> _adConfigs;
    std::string _facebookGamePageUrl = "https://social.fernhold.invalid/games";
    std::string _editorTimeZoneId;
    std::shared_ptr<EditorDevice> _editorDevice;
};

EnumTable DescribeEnum(FernholdConfig::Environment);
EnumTable DescribeEnum(FernholdConfig::Platform);
EnumTable DescribeEnum(FernholdConfig::AndroidStore);
EnumTable DescribeEnum(FernholdConfig::LoginRegistrationType);
EnumTable DescribeEnum(FernholdConfig::CurrencyId);

namespace CurrencyExtensions {

/// The wire codes, in order.
std::vector<int> ToIntList(const std::vector<FernholdConfig::CurrencyId>& currencyIds);
bool Contains(const std::vector<FernholdConfig::Currency>& currencies, FernholdConfig::CurrencyId currencyId);

} // namespace CurrencyExtensions
} // namespace Bramblewick::FernholdApi
