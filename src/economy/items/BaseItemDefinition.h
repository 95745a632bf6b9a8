#pragma once

#include "economy/items/IEconomyItem.h"
#include "economy/items/ItemHandle.h"
#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick::Jov::Core::Economy {

/// The template that shows a definition in one placement.
struct ItemView {
    std::string placementId;
    Ref<SceneObject> view;

    static void Describe(Fields<ItemView>& fields);
};

struct ItemImage {
    std::string placementId;
    Sprite image;

    static void Describe(Fields<ItemImage>& fields);
};

/// The first entry for the placement, or null.
template <class Entry>
const Entry* FindPlacement(const std::vector<Entry>& entries, std::string_view placementId) {
    const auto found = std::ranges::find(entries, placementId, &Entry::placementId);
    return found == entries.end() ? nullptr : &*found;
}

/// Describes one kind of item. Its id is its asset name.
class BaseItemDefinition : public Asset {
public:
    static void Describe(Fields<BaseItemDefinition>& fields);

    const std::string& ItemName() const { return itemName; }
    /// With an "s" unless the amount is 1.
    std::string ItemName(int amount) const { return amount == 1 ? itemName : itemName + "s"; }
    const std::string& Description() const { return description; }
    /// The key of the anchors that its items fly to. May be null.
    const std::shared_ptr<ItemHandle>& ItemTarget() const { return itemHandle; }

    virtual Sprite Icon() const = 0;
    /// None for an unknown placement.
    virtual Sprite Image(std::string_view placementId) const = 0;
    virtual Ref<SceneObject> View() const = 0;
    /// The default view for an unknown placement.
    virtual Ref<SceneObject> View(std::string_view placementId) const = 0;
    /// The default view does not count.
    virtual bool HasView(std::string_view placementId) const = 0;
    /// Deposits nothing.
    virtual ItemPtr CreateItem(int amount) const = 0;
    /// None until the economy is initialised.
    virtual Ref<IEconomyItemSource> ItemSource() const = 0;

    /// A new `T` when the definition has no setting of that type.
    template <class T>
    T GetConfig() const {
        return HasConfig<T>() ? std::any_cast<T>(ConfigOfType(typeid(T))) : T();
    }
    template <class T>
    bool HasConfig() const {
        return HasConfigOfType(typeid(T));
    }
    /// Puts remote settings in the place of the designer's. A type that the definition does not know is ignored.
    template <class T>
    void OverwriteLocalItemDefinitionSettings(T obj) {
        OverwriteSettings(std::move(obj));
    }

protected:
    /// Asked only for a type that `HasConfigOfType` accepts.
    virtual std::any ConfigOfType(std::type_index /*type*/) const { return {}; }
    virtual bool HasConfigOfType(std::type_index /*type*/) const { return false; }
    virtual void OverwriteSettings(const std::any& /*settings*/) {}

private:
    std::string itemName;
    std::string description;
    std::shared_ptr<ItemHandle> itemHandle;
};

using DefinitionPtr = std::shared_ptr<BaseItemDefinition>;
using DefinitionList = std::vector<DefinitionPtr>;

/// A definition with a default view, and further views and images by placement.
class PlacedItemDefinition : public BaseItemDefinition {
public:
    static void Describe(Fields<PlacedItemDefinition>& fields);

    Sprite Image(std::string_view placementId) const override;
    Ref<SceneObject> View() const override { return _view.view; }
    Ref<SceneObject> View(std::string_view placementId) const override;
    bool HasView(std::string_view placementId) const override;

private:
    ItemView _view;
    std::vector<ItemView> _additionalViews;
    std::vector<ItemImage> _additionalImages;
};

class ItemDefinitionList : public Asset {
public:
    static void Describe(Fields<ItemDefinitionList>& fields);

    DefinitionList Items;

private:
    void CheckItems();
};

/// A price, or a line of content.
struct LineItem {
    int amount = 0;
    int weight = 0;
    DefinitionPtr itemDefinition;

    static void Describe(Fields<LineItem>& fields);
};

} // namespace Bramblewick::Jov::Core::Economy
