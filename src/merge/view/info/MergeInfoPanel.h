#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/config/ISpriteProvider.h"
#include "merge/model/items/MergeChain.h"
#include "merge/model/items/PlayerMergeChain.h"

namespace Bramblewick {
class Image;
class Label;
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

class InfoPanelItem;
class VisualController;

/// The chain window. It shows an item among the levels of its chain: in colour those the player has owned, in grey
/// those only seen, and the rest blank. For a producer it adds what it makes, and what its next level adds.
class MergeInfoPanel : public Component {
public:
    void Initialise(VisualController& gameVisualController);
    /// Adds to the rows that are there, so the window must be modal. An unknown key shows nothing.
    void ShowWindow(const std::string& itemKey, const PlayerMergeChain& itemChain,
                    const ISpriteProvider& spriteManager);
    void ShowWindow(const ItemConfig& itemConfig, const PlayerMergeChain& itemChain,
                    const ISpriteProvider& spriteManager);
    void HideWindow();

    static void Describe(Fields<MergeInfoPanel>& fields);

private:
    [[nodiscard]] const ItemConfig* GetItem(const std::string& itemKey) const;
    void SetUpItemChain(const ItemConfig& itemConfig, const PlayerMergeChain& itemChain,
                        const ISpriteProvider& spriteManager);
    void SetUpProduceChain(const ItemConfig& itemConfig, const ISpriteProvider& spriteManager);
    void SetUpProduceAtNextLevel(const ItemConfig& itemConfig, const PlayerMergeChain& itemChain,
                                 const ISpriteProvider& spriteManager);

    Ref<InfoPanelItem> itemArrow;
    Ref<InfoPanelItem> itemStandard;
    Ref<InfoPanelItem> itemEmpty;
    Ref<InfoPanelItem> itemEmptyEnd;
    Color currentColour;
    Color standardColour;
    Ref<SceneObject> producerPanel;
    Ref<SceneObject> producesNextLevelPanel;
    Ref<Image> mainItemImage;
    Ref<Label> itemName;
    Ref<Label> itemLevel;
    Ref<SceneObject> mainContent;
    Ref<SceneObject> chainHolder;
    Ref<SceneObject> producesHolder;
    Ref<SceneObject> producesNextLevelHolder;
    Ref<VisualController> visualController;
};

} // namespace Bramblewick::MergePackage
