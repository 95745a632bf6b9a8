#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "merge/model/config/ISpriteProvider.h"
#include "merge/model/items/MergeChain.h"

namespace Bramblewick {
class Button;
class Image;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

/// One item that an order asks for. It lights up while the board holds it.
class OrderRequiredItemVisual : public Component {
public:
    /// Keeps a copy of the item; null shows the default picture. The action replaces the button's listeners.
    void Initialise(const ItemConfig* newItem, const ISpriteProvider& spritemanager,
                    std::function<void()> buttonClickAction);
    void UpdateHighlight(bool highlight, bool orderComplete);
    [[nodiscard]] bool IsHighlighted() const { return isHighlighted; }
    /// Null when it has none.
    [[nodiscard]] const ItemConfig* Item() const { return item ? &*item : nullptr; }

    static void Describe(Fields<OrderRequiredItemVisual>& fields);

private:
    Ref<Button> button;
    Ref<Image> background;
    Ref<Image> itemImage;
    Sprite noHighlight;
    Sprite incompleteOrderHighlight;
    Sprite completeOrderHighlight;
    bool isHighlighted = false;
    std::optional<ItemConfig> item;
};

} // namespace Bramblewick::MergePackage
