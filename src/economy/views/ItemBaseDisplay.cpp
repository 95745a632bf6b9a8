/*
 * Ties a component to one item definition. On start it waits for the economy to be initialised,
 * then subscribes to balance changes, registers as an item target and passes the current item to
 * the derived class. Later changes of that definition arrive through UpdateItemDisplay, and
 * destruction undoes both registrations.
 */
#include "economy/views/ItemBaseDisplay.h"

#include "economy/EconomyMethods.h"

namespace Bramblewick::Jov::Core::Economy {

void ItemBaseDisplay::Describe(Fields<ItemBaseDisplay>& fields) {
    fields.Add("_itemDefinition", &ItemBaseDisplay::_itemDefinition);
}

void ItemBaseDisplay::OnStart() {
    if (!_itemDefinition) {
        throw DataError("The item display " + Object().Path() + " has no item definition");
    }
    _itemHandle = _itemDefinition->ItemTarget();
    _economy = EconomyMethods::Get();
    // Without an economy the display stays idle, and OnDestroyed returns early for the same
    // reason.
    if (_economy) {
        _economy->WhenInitialized(this, [this] { Setup(); });
    }
}

void ItemBaseDisplay::Setup() {
    _economy->onBalanceChanged.Add(this, &ItemBaseDisplay::OnBalanceChanged);
    if (_itemHandle) {
        _economy->RegisterItemTargetHandle(this, _itemHandle);
    }
    SetupItemDisplay(_itemDefinition, _economy->GetItem(_itemDefinition));
}

void ItemBaseDisplay::OnBalanceChanged(const DefinitionPtr& definition, const ItemPtr& item) {
    // The event also reports other definitions, which must not reach the derived display.
    if (definition == _itemDefinition) {
        UpdateItemDisplay(definition, item);
    }
}

void ItemBaseDisplay::OnDestroyed() {
    if (!_economy) {
        return;
    }
    // The display can be destroyed before the economy is initialised, in which case Setup has not
    // registered anything yet.
    _economy->onBalanceChanged.Remove(this, &ItemBaseDisplay::OnBalanceChanged);
    if (_itemHandle) {
        _economy->UnregisterItemTargetHandle(this, _itemHandle);
    }
}

void ItemFieldDisplay::Describe(Fields<ItemFieldDisplay>& fields) {
    fields.Inherit<ItemBaseDisplay>().Add("_animationTarget", &ItemFieldDisplay::_animationTarget);
}

} // namespace Bramblewick::Jov::Core::Economy
