/*
 * Builds the chain window for one item: a heading, a row with one cell for each level of the chain
 * and, for a producer, its products now and those new at the next level. Configs are found by key
 * through the visual controller, so Initialise must run before any show. Showing adds cells and
 * switches panels on; only HideWindow destroys the cells and switches the panels off. A show must
 * therefore be followed by a hide before the next one.
 */
#include "merge/view/info/MergeInfoPanel.h"

#include "engine/core/Lists.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"
#include "merge/view/TransformExtensions.h"
#include "merge/view/VisualController.h"
#include "merge/view/info/ChainLookup.h"
#include "merge/view/info/InfoPanelItem.h"

#include <fmt/format.h>

namespace Bramblewick::MergePackage {

void MergeInfoPanel::Describe(Fields<MergeInfoPanel>& fields) {
    fields.Add("itemArrow", &MergeInfoPanel::itemArrow)
        .Add("itemStandard", &MergeInfoPanel::itemStandard)
        .Add("itemEmpty", &MergeInfoPanel::itemEmpty)
        .Add("itemEmptyEnd", &MergeInfoPanel::itemEmptyEnd)
        .Add("currentColour", &MergeInfoPanel::currentColour)
        .Add("standardColour", &MergeInfoPanel::standardColour)
        .Add("producerPanel", &MergeInfoPanel::producerPanel)
        .Add("producesNextLevelPanel", &MergeInfoPanel::producesNextLevelPanel)
        .Add("mainItemImage", &MergeInfoPanel::mainItemImage)
        .Add("itemName", &MergeInfoPanel::itemName)
        .Add("itemLevel", &MergeInfoPanel::itemLevel)
        .Add("mainContent", &MergeInfoPanel::mainContent)
        .Add("chainHolder", &MergeInfoPanel::chainHolder)
        .Add("producesHolder", &MergeInfoPanel::producesHolder)
        .Add("producesNextLevelHolder", &MergeInfoPanel::producesNextLevelHolder)
        .Method("HideWindow", &MergeInfoPanel::HideWindow);
}

void MergeInfoPanel::Initialise(VisualController& gameVisualController) {
    visualController = &gameVisualController;
    // Hiding also clears the rows and both producer panels, so the first show starts from an empty
    // window.
    HideWindow();
}

void MergeInfoPanel::ShowWindow(const std::string& itemKey, const PlayerMergeChain& itemChain,
                                const ISpriteProvider& spriteManager) {
    if (const ItemConfig* itemConfig = GetItem(itemKey)) {
        ShowWindow(*itemConfig, itemChain, spriteManager);
    }
}

void MergeInfoPanel::ShowWindow(const ItemConfig& itemConfig, const PlayerMergeChain& itemChain,
                                const ISpriteProvider& spriteManager) {
    Object().SetActive(true);
    mainItemImage->SetSprite(spriteManager.GetSprite(itemConfig.IconName));
    itemName->SetText(itemConfig.Name);
    // Stored levels start at 0 and displayed ones at 1, so a stored 2 reads "Level 3".
    itemLevel->SetText(fmt::format("Level {0}", itemConfig.Level + 1));
    SetUpItemChain(itemConfig, itemChain, spriteManager);
    // For other items the two producer panels are not touched and stay off, as HideWindow left
    // them.
    if (itemConfig.IsProducer) {
        SetUpProduceChain(itemConfig, spriteManager);
        producerPanel->SetActive(true);
        SetUpProduceAtNextLevel(itemConfig, itemChain, spriteManager);
    }
    // Comes last, when the texts, cells and panels are in place, so that the layout is worked out
    // from the final content.
    Layout::RebuildNow(*mainContent);
}

void MergeInfoPanel::HideWindow() {
    Object().SetActive(false);
    for (const auto& holder : {chainHolder, producesHolder, producesNextLevelHolder}) {
        // Removes only children that carry an InfoPanelItem, so other objects placed under the
        // holders survive. The cells made here all carry one, since each template is an
        // InfoPanelItem.
        TransformExtensions::DestroyChildrenWithComponent<InfoPanelItem>(*holder);
    }
    producerPanel->SetActive(false);
    producesNextLevelPanel->SetActive(false);
}

const ItemConfig* MergeInfoPanel::GetItem(const std::string& itemKey) const {
    // Gives null when no chain holds the key, which each caller checks before using the result.
    return FindItemConfig(visualController->GetAllChains(), itemKey);
}

void MergeInfoPanel::SetUpItemChain(const ItemConfig& itemConfig, const PlayerMergeChain& itemChain,
                                    const ISpriteProvider& spriteManager) {
    const std::vector<ItemConfig>& levels = itemChain.MergeChain.ItemsChain;
    for (int level = 0; level < std::ssize(levels); ++level) {
        // The last level uses its own template, itemStandard or itemEmptyEnd, in place of the one
        // used for the levels before it.
        const bool last = IsLastLevel(level, itemChain);
        const bool unlocked = Lists::Contains(itemChain.UnlockedLevels, level);
        // With four levels, unlocked {0, 1} and encountered {2}, levels 0 and 1 show their icons
        // plainly, 2 shows its icon in grey, and 3 falls to the blank cell below.
        if (unlocked || Lists::Contains(itemChain.EncounteredLevels, level)) {
            const auto cell = Instantiate(last ? itemStandard : itemArrow, chainHolder);
            // The tint marks the level of the item being shown and does not depend on the grey, so
            // a cell can have both.
            const Color colour = level == itemConfig.Level ? currentColour : standardColour;
            cell->SetUp(spriteManager.GetSprite(levels[level].IconName), colour, !unlocked);
        } else {
            // No SetUp call here: the cell stays as the template has it and gives away nothing
            // about the level.
            Instantiate(last ? itemEmptyEnd : itemEmpty, chainHolder);
        }
    }
}

void MergeInfoPanel::SetUpProduceChain(const ItemConfig& itemConfig, const ISpriteProvider& spriteManager) {
    for (const ItemsProbability& entry : itemConfig.Production.ItemsProbabilities) {
        if (const ItemConfig* product = GetItem(entry.Key)) {
            // This overload sets no tint, so the cell keeps the template's colours.
            Instantiate(itemStandard, producesHolder)->SetUp(spriteManager.GetSprite(product->IconName));
        }
    }
}

void MergeInfoPanel::SetUpProduceAtNextLevel(const ItemConfig& itemConfig, const PlayerMergeChain& itemChain,
                                             const ISpriteProvider& spriteManager) {
    for (const std::string& key : NewProductsAtNextLevel(itemConfig, itemChain)) {
        if (const ItemConfig* product = GetItem(key)) {
            Instantiate(itemStandard, producesNextLevelHolder)->SetUp(spriteManager.GetSprite(product->IconName));
            // Switched on only once a cell has been added. At the last level, or when the next
            // level brings no new product, the panel stays off.
            producesNextLevelPanel->SetActive(true);
        }
    }
}

} // namespace Bramblewick::MergePackage
