#pragma once

#include "backend/core/settings/IClientPropertyGetter.h"
#include "economy/items/IEconomyItemSource.h"

namespace Bramblewick::Jov::Core::Economy {

/// Base of the item sources that a designer lists on the economy module.
class ItemSource : public Asset, public IEconomyItemSource {
public:
    static void Describe(Fields<ItemSource>& fields);

    /// Runs when the first settings have arrived, just before the source is registered.
    virtual void Initialize() { ApplyCalvestoSettings(); }

    /// The source's remote configuration. None when the property is missing or unreadable.
    template <class T>
    std::optional<T> GetCalvestoSetting() const {
        return RemoteSettings().GetClientProperty<T>(_applicationSettingsKey);
    }

protected:
    static FernholdApi::IClientPropertyGetter& RemoteSettings();

    virtual void ApplyCalvestoSettings() {}
    /// Throws `DataError` when the designer has set no list.
    const DefinitionList& ListedDefinitions() const;

private:
    std::string _applicationSettingsKey;
    std::shared_ptr<ItemDefinitionList> _itemDefinitionList;
};

} // namespace Bramblewick::Jov::Core::Economy
