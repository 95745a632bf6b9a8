/*
 * Declares a window that is set up once and then shown for one item at a time. The caller passes
 * the chains and the sprite source with each show, and the panel keeps no reference to them in its
 * fields. The fields are the scene objects, templates and icon names that Describe registers.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "merge/model/config/ISpriteProvider.h"
#include "merge/model/items/MergeChain.h"
#include "merge/model/items/PlayerMergeChain.h"

namespace Bramblewick {
class Button;
class Image;
class Label;
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

class DisplayItem;
class VisualControllerEventDistributor;

/// A plainer chain window than `MergeInfoPanel`, with one kind of cell. It counts levels from 0.
class InfoPanel : public Component {
public:
    using Chains = std::vector<PlayerMergeChainPtr>;

    // Hides the window as its last step, so it belongs before the first show.
    void Initialise(VisualControllerEventDistributor& eventDistributor);
    /// An unknown key shows nothing.
    void ShowWindow(const std::string& itemKey, const PlayerMergeChain& itemChain, const Chains& allChains,
                    const ISpriteProvider& spriteManager);
    // The item's level is used as a position in itemChain, so this must be the chain the item
    // belongs to. allChains serves only to find products by key.
    void ShowWindow(const ItemConfig& itemConfig, const PlayerMergeChain& itemChain, const Chains& allChains,
                    const ISpriteProvider& spriteManager);
    void HideWindow();

    static void Describe(Fields<InfoPanel>& fields);

private:
    void ShowHeading(const ItemConfig& itemConfig, bool lastLevel, const ISpriteProvider& spriteManager);
    void ShowChain(const PlayerMergeChain& itemChain, const ISpriteProvider& spriteManager);
    void ShowProducts(const ItemConfig& producer, const PlayerMergeChain& itemChain, const Chains& allChains,
                      const ISpriteProvider& spriteManager);
    // Only the chain row passes grey; product cells rely on the default.
    void AddCell(const Ref<SceneObject>& holder, Sprite icon, Sprite background, bool grey = false);
    void ResetState(VisualControllerEventDistributor& eventDistributor);

    // Copied for each cell of all three rows.
    Ref<DisplayItem> displayItemTemplate;
    /// These three are icon names.
    std::string itemChainBackground;
    std::string itemProduceAtNextLevelBackground;
    std::string itemUndiscoveredInChain;
    Ref<Image> itemImage;
    Ref<Image> itemLevelImage;
    Ref<Label> itemLevelTextInCircle;
    Ref<Label> itemName;
    Ref<Label> itemLevelText;
    Ref<Label> producesText;
    Ref<Label> producesNextLevelText;
    // ShowWindow destroys the children of this holder and the next two, so nothing lasting can be
    // placed under them.
    Ref<SceneObject> mergeChainImageHolder;
    Ref<SceneObject> produceItemsImageHolder;
    Ref<SceneObject> produceAtNextLevelImageHolder;
    Ref<Button> closeButton;
    // Switched on and off to show and hide the window; the panel's own object is not touched.
    Ref<SceneObject> objectHolder;
};

} // namespace Bramblewick::MergePackage
