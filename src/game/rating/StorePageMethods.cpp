/*
 * Keeps the store address current. `Init` subscribes to the stored settings, and each update reads
 * the property again into `_config`, from which `GetStoreURL` answers.
 */
#include "game/rating/StorePageMethods.h"

#include "backend/core/facade/Fernhold.h"
#include "backend/core/settings/CommonMethods.h"

namespace Bramblewick {

using namespace FernholdApi;

namespace {

SettingsPersistedData& StoredSettings() {
    return *Fernhold::Instance()->Get<CommonMethods>()->SettingsData();
}

} // namespace

void StorePageMethods::MainConfig::Describe(Fields<MainConfig>& fields) {
    fields.Add("GooglePlayStore", &MainConfig::GooglePlayStore).Add("IOSAppStore", &MainConfig::IOSAppStore);
}

void StorePageMethods::Describe(Fields<StorePageMethods>& fields) {
    fields.Add("_config", &StorePageMethods::_config);
}

std::shared_ptr<StorePageMethods> StorePageMethods::Get() {
    return Fernhold::Instance()->Get<StorePageMethods>();
}

void StorePageMethods::Init(const FernholdMethodsParams& parameters) {
    FernholdMethods::Init(parameters);
    StoredSettings().OnUpdated.Add(this, &StorePageMethods::OnSettingsReceived);
}

void StorePageMethods::OnSettingsReceived(const std::shared_ptr<SettingsData>& /*settings*/) {
    // The present `_config` serves as the default, so an address from the asset or an earlier
    // update is kept when the settings lack the property.
    _config = StoredSettings().GetClientProperty("StorePageConfig", _config);
}

} // namespace Bramblewick
