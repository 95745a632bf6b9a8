/*
 * Declares the chest definition, which holds what a chest looks like and may give, and the chest
 * item, a light handle on it. Both answer the typed look-ups with a single type, the
 * ChestDrawList, and both name ChestItemSource as their source. An item stores the definition's
 * name and not its draws, so the two meet again through the registered definition when the chest
 * is opened.
 */
#pragma once

#include "economy/chest/ChestItemSource.h"

namespace Bramblewick::Jov::Core::Economy {

/// A kind of chest. Its one setting is its `ChestDrawList`.
class ChestItemDefinition : public BaseItemDefinition {
public:
    struct OverrideValues {
        ChestDrawList ChestDraw;

        static void Describe(Fields<OverrideValues>& fields);
    };

    static void Describe(Fields<ChestItemDefinition>& fields);

    const ChestDrawList& ChestDraw() const { return _chestDraw; }

    Sprite Icon() const override { return _iconSprite; }
    // Chests have no images for placements, so callers get an empty sprite for each id.
    Sprite Image(std::string_view) const override { return {}; }
    Ref<SceneObject> View() const override { return _view; }
    Ref<SceneObject> View(std::string_view placementId) const override;
    bool HasView(std::string_view placementId) const override;
    ItemPtr CreateItem(int amount) const override;
    Ref<IEconomyItemSource> ItemSource() const override;

protected:
    // The argument is ignored and the draws come back for every type, so HasConfigOfType has to be
    // asked first; casting the result to another type would fail.
    std::any ConfigOfType(std::type_index) const override { return _chestDraw; }
    bool HasConfigOfType(std::type_index type) const override { return type == typeid(ChestDrawList); }
    void OverwriteSettings(const std::any& settings) override;

private:
    Sprite _iconSprite;
    Ref<SceneObject> _view;
    std::vector<ItemView> _additionalViews;
    ChestDrawList _chestDraw;
};

/// Its one value is the `ChestDrawList` that its registered definition has at present.
class ChestItem : public IEconomyItem {
public:
    explicit ChestItem(const ChestItemDefinition& definition) : _itemDefinitionId(definition.Name()) {}

    void SetAmount(int amount) { _amount = amount; }

    const std::string& ItemDefinitionId() const override { return _itemDefinitionId; }
    Ref<IEconomyItemSource> ItemSource() const override;
    int Amount() const override { return _amount; }
    /// Not supported.
    std::string GetId() const override;

protected:
    std::any ValueOfType(std::type_index type) const override;
    bool HasValueOfType(std::type_index type) const override { return type == typeid(ChestDrawList); }

private:
    std::string _itemDefinitionId;
    int _amount = 0;
};

} // namespace Bramblewick::Jov::Core::Economy
