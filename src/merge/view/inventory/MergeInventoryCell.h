/*
 * Declares a slot view that remembers its index and the last item shown, and hands them to its
 * listeners when a button is pressed.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/config/ISpriteProvider.h"
#include "merge/model/inventory/InventoryData.h"

namespace Bramblewick {
class Image;
class Label;
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

/// A simpler slot view, which switches between four objects and has its buttons bound in its template.
class MergeInventoryCell : public Component {
public:
    Event<const InventoryItem&> OnShowInfoPanel;
    Event<int> OnPurchaseSlot;
    // The reference leads to the cell's own copy, which the next ShowItem overwrites.
    Event<const InventoryItem&, int> OnRemoveButtonPress;

    // The index goes out with purchase and removal events, and is 0 until this is called.
    void Initialise(int childIndex) { index = childIndex; }
    void Hide();
    void ShowItem(const InventoryItem& newItem, const ISpriteProvider& spriteManager);
    void ShowEmpty();
    void ShowPurchase(int price);
    void ShowLocked();

    void Purchase();
    void ShowInfo();
    void RemoveItem();

    static void Describe(Fields<MergeInventoryCell>& fields);

private:
    Ref<SceneObject> locked;
    Ref<SceneObject> empty;
    Ref<SceneObject> purchase;
    Ref<SceneObject> full;
    Ref<Label> priceText;
    Ref<Image> itemImage;
    // Set by ShowItem; the other looks leave it as it was.
    InventoryItem item;
    int index = 0;
};

} // namespace Bramblewick::MergePackage
