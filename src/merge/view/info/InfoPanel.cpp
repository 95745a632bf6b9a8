/*
 * Fills a window with one item's details, its whole merge chain and, for a producer, what it makes
 * now and what it gains one level up. Showing by key finds the config and hands it to the overload
 * that does the work. That overload empties the three rows, writes the heading and then adds new
 * cells through AddCell. Hiding only switches the window off, so old cells stay until the next
 * show. Initialise binds the panel to the play-end event and the close button, and ResetState
 * undoes both.
 */
#include "merge/view/info/InfoPanel.h"

#include "engine/core/Lists.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "merge/view/TransformExtensions.h"
#include "merge/view/VisualControllerEventDistributor.h"
#include "merge/view/info/ChainLookup.h"
#include "merge/view/info/DisplayItem.h"

#include <fmt/format.h>

namespace Bramblewick::MergePackage {

void InfoPanel::Describe(Fields<InfoPanel>& fields) {
    fields.Add("displayItemTemplate", &InfoPanel::displayItemTemplate)
        .Add("itemChainBackground", &InfoPanel::itemChainBackground)
        .Add("itemProduceAtNextLevelBackground", &InfoPanel::itemProduceAtNextLevelBackground)
        .Add("itemUndiscoveredInChain", &InfoPanel::itemUndiscoveredInChain)
        .Add("itemImage", &InfoPanel::itemImage)
        .Add("itemLevelImage", &InfoPanel::itemLevelImage)
        .Add("itemLevelTextInCircle", &InfoPanel::itemLevelTextInCircle)
        .Add("itemName", &InfoPanel::itemName)
        .Add("itemLevelText", &InfoPanel::itemLevelText)
        .Add("producesText", &InfoPanel::producesText)
        .Add("producesNextLevelText", &InfoPanel::producesNextLevelText)
        .Add("mergeChainImageHolder", &InfoPanel::mergeChainImageHolder)
        .Add("produceItemsImageHolder", &InfoPanel::produceItemsImageHolder)
        .Add("produceAtNextLevelImageHolder", &InfoPanel::produceAtNextLevelImageHolder)
        .Add("closeButton", &InfoPanel::closeButton)
        .Add("objectHolder", &InfoPanel::objectHolder);
}

void InfoPanel::Initialise(VisualControllerEventDistributor& eventDistributor) {
    eventDistributor.OnPlayEnd.Add(this, &InfoPanel::ResetState);
    closeButton->OnClick.Add(this, &InfoPanel::HideWindow);
    // The window starts closed, whatever state objectHolder was in.
    HideWindow();
}

void InfoPanel::ShowWindow(const std::string& itemKey, const PlayerMergeChain& itemChain, const Chains& allChains,
                           const ISpriteProvider& spriteManager) {
    // A key that no chain holds changes nothing, so a window that is already open keeps its
    // earlier item.
    if (const ItemConfig* itemConfig = FindItemConfig(allChains, itemKey)) {
        ShowWindow(*itemConfig, itemChain, allChains, spriteManager);
    }
}

void InfoPanel::ShowWindow(const ItemConfig& itemConfig, const PlayerMergeChain& itemChain, const Chains& allChains,
                           const ISpriteProvider& spriteManager) {
    objectHolder->SetActive(true);
    // Cells of the previous show are still here, because HideWindow leaves them. Without this the
    // new cells would be added after the old ones.
    for (const auto& holder : {mergeChainImageHolder, produceItemsImageHolder, produceAtNextLevelImageHolder}) {
        TransformExtensions::DestroyChildren(*holder);
    }
    const bool lastLevel = IsLastLevel(itemConfig.Level, itemChain);
    ShowHeading(itemConfig, lastLevel, spriteManager);
    ShowChain(itemChain, spriteManager);
    producesText->SetEnabled(itemConfig.IsProducer);
    // Written on every show, so that the text of an earlier producer goes away. A producer at the
    // last level has no next one and gets a blank too.
    producesNextLevelText->SetText(itemConfig.IsProducer && !lastLevel ? "Produces at next level" : "");
    if (itemConfig.IsProducer) {
        ShowProducts(itemConfig, itemChain, allChains, spriteManager);
    }
}

void InfoPanel::HideWindow() {
    objectHolder->SetActive(false);
}

void InfoPanel::ShowHeading(const ItemConfig& itemConfig, bool lastLevel, const ISpriteProvider& spriteManager) {
    itemImage->SetSprite(spriteManager.GetSprite(itemConfig.IconName));
    // The level image and the number in the circle both go at the last level, while the "Level"
    // label still gives the number.
    itemLevelImage->SetEnabled(!lastLevel);
    itemLevelTextInCircle->SetText(lastLevel ? "" : std::to_string(itemConfig.Level));
    itemName->SetText(itemConfig.Name);
    itemLevelText->SetText(fmt::format("Level {0}", itemConfig.Level));
}

void InfoPanel::ShowChain(const PlayerMergeChain& itemChain, const ISpriteProvider& spriteManager) {
    const std::vector<ItemConfig>& levels = itemChain.MergeChain.ItemsChain;
    for (int level = 0; level < std::ssize(levels); ++level) {
        // A level's place in ItemsChain is its number. Being unlocked wins over being encountered:
        // with four levels, unlocked {0, 1} and encountered {1, 2}, levels 0 and 1 are drawn
        // plain, 2 is grey, and 3 gets the undiscovered icon without grey.
        const bool unlocked = Lists::Contains(itemChain.UnlockedLevels, level);
        const bool grey = !unlocked && Lists::Contains(itemChain.EncounteredLevels, level);
        const std::string& icon = unlocked || grey ? levels[level].IconName : itemUndiscoveredInChain;
        AddCell(mergeChainImageHolder, spriteManager.GetSprite(icon), spriteManager.GetSprite(itemChainBackground),
                grey);
    }
}

void InfoPanel::ShowProducts(const ItemConfig& producer, const PlayerMergeChain& itemChain, const Chains& allChains,
                             const ISpriteProvider& spriteManager) {
    // A product without a config still gets a cell, so this row has one cell for each entry.
    for (const ItemsProbability& entry : producer.Production.ItemsProbabilities) {
        const ItemConfig* product = FindItemConfig(allChains, entry.Key);
        AddCell(produceItemsImageHolder, spriteManager.GetSprite(product ? product->IconName : ""),
                spriteManager.GetSprite(itemChainBackground));
    }
    for (const std::string& key : NewProductsAtNextLevel(producer, itemChain)) {
        // Unlike in the row above, a key without a config is skipped here.
        if (const ItemConfig* product = FindItemConfig(allChains, key)) {
            AddCell(produceAtNextLevelImageHolder, spriteManager.GetSprite(product->IconName),
                    spriteManager.GetSprite(itemProduceAtNextLevelBackground));
        }
    }
}

void InfoPanel::AddCell(const Ref<SceneObject>& holder, Sprite icon, Sprite background, bool grey) {
    // Makes a copy of the template under the holder and fills it at once, so no cell is left with
    // the template's own pictures.
    Instantiate(displayItemTemplate, holder)->Initialise(std::move(icon), std::move(background), grey);
}

void InfoPanel::ResetState(VisualControllerEventDistributor& eventDistributor) {
    // Takes back what Initialise bound, so that initialising again does not leave two bindings.
    // Clear drops every listener of the close button, not just this panel's.
    eventDistributor.OnPlayEnd.Remove(this, &InfoPanel::ResetState);
    closeButton->OnClick.Clear();
}

} // namespace Bramblewick::MergePackage
