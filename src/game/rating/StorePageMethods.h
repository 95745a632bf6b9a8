#pragma once

#include "backend/core/facade/FernholdMethods.h"

namespace Bramblewick {

namespace FernholdApi {
class SettingsData;
}

/// Knows the game's store page: from the asset at first, and then from the remote settings.
class StorePageMethods : public FernholdApi::FernholdMethods<> {
public:
    /// The remote setting "StorePageConfig".
    struct MainConfig {
        std::optional<std::string> GooglePlayStore;
        /// Not used.
        std::optional<std::string> IOSAppStore;

        static void Describe(Fields<MainConfig>& fields);
    };

    static void Describe(Fields<StorePageMethods>& fields);

    /// Null, with a logged error, when the facade does not list the module.
    static std::shared_ptr<StorePageMethods> Get();

    void Init(const FernholdApi::FernholdMethodsParams& parameters) override;

    /// Empty when there is none.
    [[nodiscard]] std::string GetStoreURL() const { return _config.GooglePlayStore.value_or(""); }

private:
    void OnSettingsReceived(const std::shared_ptr<FernholdApi::SettingsData>& settings);

    MainConfig _config;
};

} // namespace Bramblewick
