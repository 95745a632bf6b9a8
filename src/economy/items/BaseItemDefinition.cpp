/*
 * Names the stored fields of the item data types, finds a definition's views and images by
 * placement, and rejects a definition list that has an empty entry.
 */
#include "economy/items/BaseItemDefinition.h"

namespace Bramblewick::Jov::Core::Economy {

void ItemView::Describe(Fields<ItemView>& fields) {
    fields.Add("placementId", &ItemView::placementId).Add("view", &ItemView::view);
}

void ItemImage::Describe(Fields<ItemImage>& fields) {
    fields.Add("placementId", &ItemImage::placementId).Add("image", &ItemImage::image);
}

void BaseItemDefinition::Describe(Fields<BaseItemDefinition>& fields) {
    fields.Add("itemName", &BaseItemDefinition::itemName)
        .Add("description", &BaseItemDefinition::description)
        .Add("itemHandle", &BaseItemDefinition::itemHandle)
        .Alias("itemTarget");
}

void PlacedItemDefinition::Describe(Fields<PlacedItemDefinition>& fields) {
    fields.Inherit<BaseItemDefinition>()
        .Add("_view", &PlacedItemDefinition::_view)
        .Add("_additionalViews", &PlacedItemDefinition::_additionalViews)
        .Add("_additionalImages", &PlacedItemDefinition::_additionalImages);
}

Sprite PlacedItemDefinition::Image(std::string_view placementId) const {
    const ItemImage* entry = FindPlacement(_additionalImages, placementId);
    return entry ? entry->image : Sprite();
}

Ref<SceneObject> PlacedItemDefinition::View(std::string_view placementId) const {
    const ItemView* entry = FindPlacement(_additionalViews, placementId);
    // Only a missing entry leads to the default view. An entry whose own view is unset gives that
    // empty view.
    return entry ? entry->view : View();
}

// Looks only through the additional views: a placement id written in `_view` is not compared, so
// it gives false here although `View` still returns that view. An entry counts even if its view is
// unset.
bool PlacedItemDefinition::HasView(std::string_view placementId) const {
    return FindPlacement(_additionalViews, placementId) != nullptr;
}

void ItemDefinitionList::Describe(Fields<ItemDefinitionList>& fields) {
    fields.Add("Items", &ItemDefinitionList::Items).AfterRead(&ItemDefinitionList::CheckItems);
}

// Registered with `AfterRead`, so a gap is reported against the list itself rather than at some
// later use of the null entry. An empty list passes.
void ItemDefinitionList::CheckItems() {
    if (std::ranges::count(Items, nullptr) > 0) {
        throw DataError("The list of item definitions has an empty entry");
    }
}

void LineItem::Describe(Fields<LineItem>& fields) {
    fields.Add("amount", &LineItem::amount)
        .Add("weight", &LineItem::weight)
        .Add("itemDefinition", &LineItem::itemDefinition)
        .Alias("item");
}

} // namespace Bramblewick::Jov::Core::Economy
