/*
 * Gives a view its locked or unlocked look in two independent parts: the colour of its graphics
 * and the active state of its content objects. Each part has its own mode for deciding whether the
 * item is unlocked, and Setup applies both. AnimateToUnlocked plays the change without consulting
 * an item.
 */
#include "economy/views/ItemViewUnlockGreyscaleExtension.h"

#include "economy/EconomyMethods.h"
#include "economy/items/ItemExtensions.h"
#include "economy/items/ItemValues.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"

namespace Bramblewick::Jov::Core::Economy {

namespace {

constexpr float UnlockSeconds = 0.5f;

void SetGreyscale(const Ref<Graphic>& graphic, float amount) {
    // Graphics that are not images have no greyscale here and show the lock through their tint
    // alone.
    if (const Ref<Image> image = graphic.As<Image>()) {
        image->SetGreyscale(amount);
    }
}

} // namespace

void ItemViewUnlockGreyscaleExtension::Describe(Fields<ItemViewUnlockGreyscaleExtension>& fields) {
    fields.Add("_unlockByLevel", &ItemViewUnlockGreyscaleExtension::_unlockByLevel)
        .Add("_colorUnlockMode", &ItemViewUnlockGreyscaleExtension::_colorUnlockMode)
        .Add("_elementUnlockMode", &ItemViewUnlockGreyscaleExtension::_elementUnlockMode)
        .Add("_graphics", &ItemViewUnlockGreyscaleExtension::_graphics)
        .Add("_contentToActivate", &ItemViewUnlockGreyscaleExtension::_contentToActivate)
        .Add("_greyscaleMaterial", &ItemViewUnlockGreyscaleExtension::_greyscaleMaterial);
}

void ItemViewUnlockGreyscaleExtension::Setup(const ItemPtr& item) {
    // With no item to judge, the view keeps its present look.
    if (!item) {
        return;
    }
    // The condition asks whether there is an answer, not what it is: a locked item gives false,
    // which still has to be applied. With no answer this part stays as it was.
    if (const std::optional<bool> unlocked = IsUnlocked(_colorUnlockMode, *item)) {
        SetGrayscaleUnlocked(*unlocked);
    }
    if (const std::optional<bool> unlocked = IsUnlocked(_elementUnlockMode, *item)) {
        SetElementsUnlocked(*unlocked);
    }
}

std::optional<bool> ItemViewUnlockGreyscaleExtension::IsUnlocked(UnlockMode mode, const IEconomyItem& item) const {
    switch (mode) {
    case UnlockMode::WhenExists: {
        const Ref<EconomyMethods> economy = EconomyMethods::Get();
        // The amount of the shown item plays no part, since the economy is asked for its own item
        // of that definition. Without an economy the item counts as locked.
        return economy && economy->GetItem(IEconomyItemExtensions::ItemDefinition(item)) != nullptr;
    }
    case UnlockMode::ByAmount:
        // With _unlockByLevel, amount 3 at level 0 is locked; without it, the same item is
        // unlocked.
        return item.Amount() > 0 && (!_unlockByLevel || item.GetValue<ItemLevel>().level > 0);
    }
    return std::nullopt;
}

void ItemViewUnlockGreyscaleExtension::SetGrayscaleUnlocked(bool unlocked) {
    for (const Ref<Graphic>& graphic : _graphics) {
        SetGreyscale(graphic, unlocked ? 0 : _greyscaleMaterial);
        // The black tint takes over the graphic's current opacity, so a half-transparent graphic
        // does not turn solid when locked.
        graphic->SetTint(unlocked ? Color::White() : Color::Black().WithAlpha(graphic->Opacity()));
    }
}

void ItemViewUnlockGreyscaleExtension::SetElementsUnlocked(bool unlocked) {
    for (const Ref<SceneObject>& content : _contentToActivate) {
        content->SetActive(unlocked);
    }
}

void ItemViewUnlockGreyscaleExtension::AnimateToUnlocked() {
    // Puts the locked look back first, so the fade starts from black even if Setup has already
    // shown the item as unlocked.
    SetGrayscaleUnlocked(false);
    for (const Ref<Graphic>& graphic : _graphics) {
        // The greyscale stays until the tint has finished, then drops to 0 in one step. The lambda
        // holds its own copy of the Ref because the loop is long over by then.
        Tweens::Tint(graphic, Color::White(), UnlockSeconds).OnComplete(this, [graphic] { SetGreyscale(graphic, 0); });
    }
    SetElementsUnlocked(true);
}

} // namespace Bramblewick::Jov::Core::Economy
