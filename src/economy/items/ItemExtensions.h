#pragma once

#include "economy/items/BaseItemDefinition.h"
#include "economy/items/Errors.h"

namespace Bramblewick::Jov::Core::Economy {
namespace IEconomyItemExtensions {

/// The registered definition with the item's id. Null when there is none, as before the economy is initialised.
DefinitionPtr ItemDefinition(const IEconomyItem& item);

/// The same, but throws `InvalidCastError` when the definition is not a `T` or there is no economy module to ask.
template <std::derived_from<BaseItemDefinition> T>
std::shared_ptr<T> ItemDefinition(const IEconomyItem& item) {
    try {
        const DefinitionPtr definition = ItemDefinition(item);
        return definition ? std::shared_ptr<T>(definition, &dynamic_cast<T&>(*definition)) : nullptr;
    } catch (const std::exception&) {
        throw InvalidCastError("Item definition is not the right type");
    }
}

} // namespace IEconomyItemExtensions

namespace ItemExtensions {

inline constexpr std::string_view AnimatableItemPlacement = "AnimatableItem";

/// The template of the item in flight; the default view when its definition has none, and none without a definition.
Ref<SceneObject> AnimatableItemView(const IEconomyItem& item);
bool HasAnimatableItemView(const IEconomyItem& item);

} // namespace ItemExtensions
} // namespace Bramblewick::Jov::Core::Economy
