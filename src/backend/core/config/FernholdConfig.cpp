/*
 * Holds the client's configuration and works out which server, application id and ad settings
 * apply. `Instance` loads or creates one shared object, and `UseServer` changes that object, so
 * later readers see the new address. `GetServerUrl` takes the override chosen by
 * `GetApiUrlOverride` if it passes `IsApiUrlOverrideValid`, and else a built-in address. Choices
 * that depend on the environment go through `ByEnvironment`.
 */
#include "backend/core/config/FernholdConfig.h"

#include "backend/core/config/EditorDevice.h"
#include "engine/core/Lists.h"
#include "engine/core/Runtime.h"
#include "engine/data/Assets.h"

#include <re2/re2.h>

namespace Bramblewick::FernholdApi {
namespace {

// Keeps the shared configuration between calls of `FernholdConfig::Instance`.
struct LoadedConfig {
    std::shared_ptr<FernholdConfig> Instance;
};

// Picks one of three values. They share a type, so the compiler cannot notice a mix-up: keep the
// order staging, beta, production. An unknown environment counts as staging.
template <class T>
T ByEnvironment(FernholdConfig::Environment environment, T staging, T beta, T production) {
    switch (environment) {
    case FernholdConfig::Environment::Beta:
        return beta;
    case FernholdConfig::Environment::Production:
        return production;
    default:
        return staging;
    }
}

} // namespace

void FernholdConfig::AdConfig::Describe(Fields<AdConfig>& fields) {
    fields.Add("_environment", &AdConfig::_environment)
        .Add("_platform", &AdConfig::_platform)
        .Add("_id", &AdConfig::_id);
}

void FernholdConfig::Currency::Describe(Fields<Currency>& fields) {
    fields.Add("_id", &Currency::_id);
}

void FernholdConfig::Describe(Fields<FernholdConfig>& fields) {
    fields.Add("_environment", &FernholdConfig::_environment)
        .Add("_apiUrlOverride", &FernholdConfig::_apiUrlOverride)
        .Add("_stagingApiUrlOverride", &FernholdConfig::_stagingApiUrlOverride)
        .Add("_betaApiUrlOverride", &FernholdConfig::_betaApiUrlOverride)
        .Add("_productionApiUrlOverride", &FernholdConfig::_productionApiUrlOverride)
        .Add("_applicationKey", &FernholdConfig::_applicationKey)
        .Add("_applicationName", &FernholdConfig::_applicationName)
        .Add("_applicationIdProduction", &FernholdConfig::_applicationIdProduction)
        .Add("_applicationIdBeta", &FernholdConfig::_applicationIdBeta)
        .Add("_applicationIdStaging", &FernholdConfig::_applicationIdStaging)
        .Add("_androidStore", &FernholdConfig::_androidStore)
        .Add("_adConfigs", &FernholdConfig::_adConfigs)
        .Add("_facebookGamePageUrl", &FernholdConfig::_facebookGamePageUrl)
        .Add("_editorTimeZoneId", &FernholdConfig::_editorTimeZoneId)
        .Add("_editorDevice", &FernholdConfig::_editorDevice);
}

// The first call looks for the asset and creates a default object if there is none. Either result
// is kept, so later calls return the same object and do not search again.
FernholdConfig& FernholdConfig::Instance() {
    std::shared_ptr<FernholdConfig>& instance = Service<LoadedConfig>().Instance;
    if (!instance) {
        instance = Assets::Find<FernholdConfig>(AssetName);
    }
    if (!instance) {
        instance = Assets::Create<FernholdConfig>();
    }
    return *instance;
}

void FernholdConfig::UseServer(const std::string& apiUrl) {
    // The check comes before `Instance`, so a bad URL leaves the configuration as it was.
    if (!IsApiUrlOverrideValid(apiUrl)) {
        throw std::invalid_argument(
            fmt::format("the server \"{0}\" is not an absolute URL that ends in /api/", apiUrl));
    }
    Instance()._apiUrlOverride = apiUrl;
}

bool FernholdConfig::IsApiUrlOverrideValid(std::string_view overrideUrl) {
    static const RE2 absoluteUri(R"([A-Za-z][A-Za-z0-9+.-]*://[^/]([\w.~:/?#\[\]@!$&'()*+,;=-]|%[[:xdigit:]]{2})*)");
    const bool hasHost = !overrideUrl.ends_with("://api/");
    return overrideUrl.ends_with("/api/") && hasHost && RE2::FullMatch(std::string(overrideUrl), absoluteUri);
}

std::string FernholdConfig::GetServerUrl() const {
    if (IsApiUrlOverrideValid(GetApiUrlOverride())) {
        return GetApiUrlOverride();
    }
    return ByEnvironment(_environment, "https://staging.fernhold.invalid/api/", "https://beta.fernhold.invalid/api/",
                         "https://game.fernhold.invalid/api/");
}

// The general override is chosen as soon as it is not empty, before its form is checked. If it
// then proves invalid, `GetServerUrl` goes to the built-in URL and not to the environment's
// override.
const std::string& FernholdConfig::GetApiUrlOverride() const {
    if (!_apiUrlOverride.empty()) {
        return _apiUrlOverride;
    }
    // Pointers are passed so that the result refers to the member itself; passing the strings
    // would return a reference to a copy that is already gone.
    return *ByEnvironment(_environment, &_stagingApiUrlOverride, &_betaApiUrlOverride, &_productionApiUrlOverride);
}

int FernholdConfig::GetApplicationId() const {
    return ByEnvironment(_environment, _applicationIdStaging, _applicationIdBeta, _applicationIdProduction);
}

// `GetPlatform` always answers Android, so entries for other platforms are never returned. The
// caller gets a copy, or nothing when no entry fits.
std::optional<FernholdConfig::AdConfig> FernholdConfig::GetAdConfig() const {
    for (const AdConfig& adConfig : _adConfigs) {
        if (adConfig.Platform() == GetPlatform() && adConfig.Environment() == _environment) {
            return adConfig;
        }
    }
    return std::nullopt;
}

EnumTable DescribeEnum(FernholdConfig::Environment) {
    return {"Staging", "Beta", "Production"};
}

EnumTable DescribeEnum(FernholdConfig::Platform) {
    return {"Android", "iOS", "Amazon", "WebGL", "Mac"};
}

EnumTable DescribeEnum(FernholdConfig::AndroidStore) {
    return {"GooglePlay", "Amazon"};
}

EnumTable DescribeEnum(FernholdConfig::LoginRegistrationType) {
    return {"Auto", "Manual"};
}

// The codes have gaps, so the entries where the count jumps carry their value: Coin is 1 and
// Crystal 12, SuperHint is 20 and MegaHint 21, and the custom currencies run from 30 to 35. Keep
// this in step with the enumeration.
EnumTable DescribeEnum(FernholdConfig::CurrencyId) {
    using enum FernholdConfig::CurrencyId;
    return {{"Coin", Coin},
            "Star",
            "IAP",
            "FacebookConnect",
            "TournamentPoints",
            "Ink",
            "Hint",
            "Chips",
            "Stamp",
            "Gem",
            "Dust",
            "Crystal",
            {"SuperHint", SuperHint},
            "MegaHint",
            {"CustomCurrency1", CustomCurrency1},
            "CustomCurrency2",
            "CustomCurrency3",
            "CustomCurrency4",
            "CustomCurrency5",
            "CustomCurrency6"};
}

// Order and duplicates are kept: Coin, SuperHint, Coin gives 1, 20, 1.
std::vector<int> CurrencyExtensions::ToIntList(const std::vector<FernholdConfig::CurrencyId>& currencyIds) {
    std::vector<int> codes;
    for (const FernholdConfig::CurrencyId id : currencyIds) {
        codes.push_back(static_cast<int>(id));
    }
    return codes;
}

bool CurrencyExtensions::Contains(const std::vector<FernholdConfig::Currency>& currencies,
                                  FernholdConfig::CurrencyId currencyId) {
    return Lists::Contains(currencies, currencyId, &FernholdConfig::Currency::Id);
}

} // namespace Bramblewick::FernholdApi
