#pragma once

#include "economy/items/BaseItemDefinition.h"

namespace Bramblewick::Jov::Core::Economy {

/// On a navigation view: the currencies that the top bar shows while that view is on top.
class TopBarCurrencySettings : public Component {
public:
    static void Describe(Fields<TopBarCurrencySettings>& fields) {
        fields.Add("_visibleCurrencies", &TopBarCurrencySettings::_visibleCurrencies);
    }

    const DefinitionList& VisibleCurrencies() const { return _visibleCurrencies; }

private:
    DefinitionList _visibleCurrencies;
};

} // namespace Bramblewick::Jov::Core::Economy
