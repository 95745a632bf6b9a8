/*
 * Goes from an item to its definition through the economy module, and from there to the view used
 * in flight. A missing module or definition gives null or false.
 */
#include "economy/items/ItemExtensions.h"

#include "economy/EconomyMethods.h"

namespace Bramblewick::Jov::Core::Economy {

DefinitionPtr IEconomyItemExtensions::ItemDefinition(const IEconomyItem& item) {
    const Ref<EconomyMethods> economy = EconomyMethods::Get();
    return economy ? economy->GetItemDefinition(item.ItemDefinitionId()) : nullptr;
}

Ref<SceneObject> ItemExtensions::AnimatableItemView(const IEconomyItem& item) {
    const DefinitionPtr definition = IEconomyItemExtensions::ItemDefinition(item);
    return definition ? definition->View(AnimatableItemPlacement) : nullptr;
}

// Can be false while `AnimatableItemView` still gives a view, because that one falls back to the
// default view.
bool ItemExtensions::HasAnimatableItemView(const IEconomyItem& item) {
    const DefinitionPtr definition = IEconomyItemExtensions::ItemDefinition(item);
    return definition && definition->HasView(AnimatableItemPlacement);
}

} // namespace Bramblewick::Jov::Core::Economy
