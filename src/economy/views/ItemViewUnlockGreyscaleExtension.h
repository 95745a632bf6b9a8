#pragma once

#include "economy/views/IItemView.h"
#include "engine/data/EnumTable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace Bramblewick::Jov::Core::Economy {

/// Drains the colour from an item view, and hides parts of it, while the item is locked.
class ItemViewUnlockGreyscaleExtension : public Component, public IItemView {
public:
    enum class UnlockMode {
        /// The player owns an item of the definition.
        WhenExists,
        /// The shown item's amount is above 0, and with `_unlockByLevel` its `ItemLevel` too.
        ByAmount,
    };
    friend EnumTable DescribeEnum(UnlockMode) { return {"WhenExists", "ByAmount"}; }

    static void Describe(Fields<ItemViewUnlockGreyscaleExtension>& fields);

    void Setup(const ItemPtr& item) override;
    void SetGrayscaleUnlocked(bool unlocked);
    void SetElementsUnlocked(bool unlocked);
    /// Shows the content at once, and fades the graphics in from their locked look.
    void AnimateToUnlocked();

private:
    /// None for an unknown mode.
    std::optional<bool> IsUnlocked(UnlockMode mode, const IEconomyItem& item) const;

    bool _unlockByLevel = false;
    UnlockMode _colorUnlockMode = UnlockMode::WhenExists;
    UnlockMode _elementUnlockMode = UnlockMode::WhenExists;
    std::vector<Ref<Graphic>> _graphics;
    std::vector<Ref<SceneObject>> _contentToActivate;
    /// How grey a locked image is drawn, from 0 to 1.
    float _greyscaleMaterial = 1;
};

} // namespace Bramblewick::Jov::Core::Economy
