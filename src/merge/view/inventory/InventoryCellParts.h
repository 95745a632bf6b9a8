#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Bramblewick {
class Button;
class Image;
class Label;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

// The four looks of an inventory slot.

class InventoryCellLocked : public Component {
public:
    void Show();
    void Hide();

    static void Describe(Fields<InventoryCellLocked>& fields);

private:
    Ref<Image> backgroundImage;
};

class InventoryCellUnlockedEmpty : public Component {
public:
    void Show();
    void Hide();

    static void Describe(Fields<InventoryCellUnlockedEmpty>& fields);

private:
    Ref<Image> backgroundImage;
};

class InventoryCellPurchase : public Component {
public:
    Event<> OnPurchasePressed;

    void Initialise();
    void Show(int price);
    void Hide();
    void ResetState();

    static void Describe(Fields<InventoryCellPurchase>& fields);

private:
    /// An offer takes one press until it is shown again.
    void Purchase();

    Ref<Image> backgroundImage;
    Ref<Label> priceText;
    Ref<Button> purchaseButton;
    Ref<Label> descriptionText;
};

class InventoryCellUnlockedFilled : public Component {
public:
    Event<> OnInfoButtonPress;
    /// The remove button is never switched off, so it must lie beneath the slot's other buttons.
    Event<> OnRemoveButtonPress;

    void Initialise();
    void Show(Sprite sprite);
    void Hide();
    void ResetState();

    static void Describe(Fields<InventoryCellUnlockedFilled>& fields);

private:
    void ShowInfo() { OnInfoButtonPress.Raise(); }
    void RemoveItem() { OnRemoveButtonPress.Raise(); }

    Ref<Image> itemImage;
    Ref<Button> infoButton;
    Ref<Button> removeItemButton;
};

} // namespace Bramblewick::MergePackage
