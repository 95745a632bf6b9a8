/*
 * Gives item sources their stored fields, the remote settings and a checked way to their
 * definitions.
 */
#include "economy/items/ItemSource.h"

#include "backend/core/facade/Fernhold.h"
#include "backend/core/settings/CommonMethods.h"

namespace Bramblewick::Jov::Core::Economy {

void ItemSource::Describe(Fields<ItemSource>& fields) {
    fields.Add("_applicationSettingsKey", &ItemSource::_applicationSettingsKey)
        .Add("_itemDefinitionList", &ItemSource::_itemDefinitionList);
}

FernholdApi::IClientPropertyGetter& ItemSource::RemoteSettings() {
    return FernholdApi::Fernhold::Instance()->Get<FernholdApi::CommonMethods>()->SettingsPersistedData();
}

// The check runs at each use, so a source without a list fails only when its definitions are asked
// for. The result refers to the shared asset's own vector, not to a copy.
const DefinitionList& ItemSource::ListedDefinitions() const {
    if (!_itemDefinitionList) {
        throw DataError("The item source " + Name() + " has no list of definitions");
    }
    return _itemDefinitionList->Items;
}

} // namespace Bramblewick::Jov::Core::Economy
