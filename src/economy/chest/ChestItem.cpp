/*
 * Ties a kind of chest to its draws and makes the items that stand for it. A definition reads its
 * sprite, views and draws from data, and settings can replace the draws later. An item carries the
 * definition's name and an amount and looks the draws up each time, so chests made earlier follow
 * new settings.
 */
#include "economy/chest/ChestItem.h"

#include "economy/EconomyMethods.h"
#include "economy/items/ItemExtensions.h"

namespace Bramblewick::Jov::Core::Economy {

void ChestItemDefinition::OverrideValues::Describe(Fields<OverrideValues>& fields) {
    fields.Add("ChestDraw", &OverrideValues::ChestDraw);
}

void ChestItemDefinition::Describe(Fields<ChestItemDefinition>& fields) {
    fields.Inherit<BaseItemDefinition>()
        .Add("_iconSprite", &ChestItemDefinition::_iconSprite)
        .Add("_view", &ChestItemDefinition::_view)
        .Add("_additionalViews", &ChestItemDefinition::_additionalViews)
        .Add("_chestDraw", &ChestItemDefinition::_chestDraw);
}

// An entry found for the placement wins even if its view is null. Without an entry the general
// view is used, so this can give a view where HasView says false.
Ref<SceneObject> ChestItemDefinition::View(std::string_view placementId) const {
    const ItemView* entry = FindPlacement(_additionalViews, placementId);
    return entry ? entry->view : View();
}

bool ChestItemDefinition::HasView(std::string_view placementId) const {
    return FindPlacement(_additionalViews, placementId) != nullptr;
}

ItemPtr ChestItemDefinition::CreateItem(int amount) const {
    const auto item = std::make_shared<ChestItem>(*this);
    item->SetAmount(amount);
    return item;
}

Ref<IEconomyItemSource> ChestItemDefinition::ItemSource() const {
    return EconomyMethods::RegisteredSource<ChestItemSource>();
}

// The cast gives null for any other type, so such settings are ignored and do not throw.
void ChestItemDefinition::OverwriteSettings(const std::any& settings) {
    if (const auto* draws = std::any_cast<ChestDrawList>(&settings)) {
        _chestDraw = *draws;
    }
}

Ref<IEconomyItemSource> ChestItem::ItemSource() const {
    return EconomyMethods::RegisteredSource<ChestItemSource>();
}

std::string ChestItem::GetId() const {
    throw NotImplementedError();
}

std::any ChestItem::ValueOfType(std::type_index) const {
    return Ref(IEconomyItemExtensions::ItemDefinition<ChestItemDefinition>(*this).get())->ChestDraw();
}

} // namespace Bramblewick::Jov::Core::Economy
