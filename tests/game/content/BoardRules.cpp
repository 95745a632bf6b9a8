/*
 * Checks the designer data behind the merge board: chains, locked cells, the starting board, its
 * pictures and a few settings. CheckBoardData passes one Content through five groups of rules, and
 * a broken rule is recorded there while the checks go on, so a single run gathers many breaches.
 * Later rules therefore meet data that earlier ones have already rejected, which is why lookups
 * are tested for null before they are used.
 */
#include "engine/data/Assets.h"
#include "game/content/Reach.h"
#include "merge/model/config/BWSettingsData.h"
#include "merge/model/config/ConfigAssets.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

// These paths only label the breaches; the data itself is read through Content and Assets.
constexpr auto ChainsFile = "data/Chains.json";
constexpr auto BoardFile = "data/BoardConfiguration.json";
constexpr auto IconsFile = "data/Icons.json";
constexpr auto SettingsFile = "data/BWSettingsData.json";

// Called for items marked as producers. An empty output list breaks the second rule and leaves the
// loop with nothing to do.
void CheckProducer(Content& content, const ItemConfig& item) {
    const ProductionParams& production = item.Production;
    content.Require(production.RechargeCount > 0 && production.RechargeTime > 0 && production.SpeedUpPricePerSecond > 0,
                    ChainsFile, item.Key, "RechargeCount, RechargeTime and SpeedUpPricePerSecond must be above 0");
    content.Require(!production.ItemsProbabilities.empty(), ChainsFile, item.Key, "a producer must yield something");
    for (const ItemsProbability& output : production.ItemsProbabilities) {
        content.Require(content.Item(output.Key) && output.Probability > 0, ChainsFile, item.Key,
                        output.Key + " must be an item with a weight above 0");
    }
}

/// Selling the last producer of a chain, or a part of it, would end the game; so would a board full of what stays.
void CheckSelling(Content& content, const MergeChain& chain) {
    // One endless producer anywhere marks the whole chain, so the items merged on the way to it
    // are protected too. A producer with limited recharges does not count.
    const bool leadsToProducer = std::ranges::any_of(chain.ItemsChain, IsEndless);
    for (const ItemConfig& item : chain.ItemsChain) {
        if (leadsToProducer) {
            content.Require(!item.CanBeDeleted, ChainsFile, item.Key, "a lasting producer must not be sellable");
        } else {
            // A collectable item is judged by its reward alone; any other product must be
            // deletable and have a price.
            content.Require(item.IsCollectable ? item.RewardAmount > 0 : item.CanBeDeleted && item.SellPrice > 0,
                            ChainsFile, item.Key, "a product must be worth collecting or selling");
        }
    }
}

void CheckChains(Content& content) {
    std::set<std::string> chainKeys;
    // Item keys must be unique across all chains, since Content::Item returns the first match and
    // a second item with the same key could not be found.
    std::set<std::string> itemKeys;
    for (const MergeChain& chain : content.Config.GetChainsConfig()) {
        content.Require(chainKeys.insert(chain.Key).second, ChainsFile, chain.Key, "the key is taken");
        for (int index = 0; const ItemConfig& item : chain.ItemsChain) {
            content.Require(itemKeys.insert(item.Key).second, ChainsFile, item.Key, "the key is taken");
            // Levels count from 0 without gaps: in a chain with the levels 0, 1, 3 the third item
            // fails, as its index is 2. Content::NextOf depends on this when it looks for Level +
            // 1.
            content.Require(item.Level == index++, ChainsFile, item.Key, "Level must be the index in ItemsChain");
            content.Require(item.ChainKey == chain.Key, ChainsFile, item.Key, "ChainKey must be its chain's key");
            content.Require(!item.RewardOnMerge || content.Item(item.RewardOnMergeItemKey), ChainsFile, item.Key,
                            "RewardOnMergeItemKey must be an item");
            // The breach is filed under the icon's name, because the icon list is where the entry
            // has to exist.
            content.Require(content.HasIcon(item.IconName), IconsFile, item.IconName, "an item needs its picture");
            if (item.IsProducer) {
                CheckProducer(content, item);
            }
        }
        CheckSelling(content, chain);
    }
    content.Require(content.Item("ArtTools__5"), ChainsFile, "ArtTools__5", "the host names this item");
}

void CheckLocks(Content& content) {
    const Reach reach(content, {});
    for (const CellData& cell : content.Board.Cells) {
        const std::string key = fmt::format("cell {0},{1}", cell.X, cell.Y);
        const ItemConfig* item = content.Item(cell.ItemKey);
        // An empty key stands for an empty cell and passes; any other key must be known.
        content.Require(item || cell.ItemKey.empty(), BoardFile, key, cell.ItemKey + " is no item");
        if (!cell.IsLocked) {
            continue;
        }
        // A locked cell without a condition becomes None, which ends in the last branch and is
        // reported.
        const UnlockCondition lock = cell.Condition ? cell.Condition->UnlockWith : UnlockCondition::None;
        if (lock == UnlockCondition::Merge || lock == UnlockCondition::NeighbourMerge) {
            // A merge needs another copy of the item and a next level to turn into, so the item
            // must be obtainable and not the last of its chain.
            content.Require(item && content.NextOf(*item) && reach.CanGet(item->Key), BoardFile, key,
                            "it opens only with an obtainable item below its chain's last level");
        } else {
            content.Require(lock == UnlockCondition::LevelAchieved, BoardFile, key, "UnlockWith must be 1 to 3");
        }
    }
}

void CheckStartingBoard(Content& content) {
    const std::vector<CellData>& cells = content.Board.Cells;
    content.Require(content.Board.IsComplete(), BoardFile, "InitialState", "every position needs exactly one cell");
    const auto isFree = [](const CellData& cell) { return !cell.IsLocked && cell.ItemKey.empty(); };
    content.Require(std::ranges::count_if(cells, isFree) >= 2, BoardFile, "InitialState",
                    "the tutorial needs free cells for a pair");

    // An unknown key yields false here instead of a null access; CheckProducer reports the key
    // itself.
    const auto merges = [&](const ItemsProbability& output) {
        return content.Item(output.Key) && content.NextOf(*content.Item(output.Key));
    };
    // Each output must have a next level, so whatever the producer yields can be merged. An empty
    // output list would pass, but CheckProducer reports that.
    const auto startsTutorial = [&](const CellData& cell) {
        const ItemConfig* item = content.Item(cell.ItemKey);
        return item && !cell.IsLocked && IsEndless(*item) &&
               std::ranges::all_of(item->Production.ItemsProbabilities, merges);
    };
    content.Require(std::ranges::any_of(cells, startsTutorial), BoardFile, "InitialState",
                    "the tutorial needs an unlocked, endless producer whose output merges");
}

void CheckBoardPictures(Content& content) {
    const BoardVisualData& names = content.Config.GetBoardVisual();
    // The fields come from the type's record description, so a newly registered field is checked
    // without a change here. Each is read as a string.
    for (const Field& field : RecordTypeOf<BoardVisualData>().AllFields()) {
        content.Require(content.HasIcon(field.Get<std::string>(&names)), BoardFile, field.Name, "it must name an icon");
    }
    content.Require(static_cast<bool>(Assets::Load<Configuration::Assets::IconsAsset>("Icons")->defaultSprite),
                    IconsFile, "defaultSprite", "the cards of world orders show it");
}

void CheckTuning(Content& content) {
    const InventoryConfig& inventory = content.Config.GetInventoryConfig();
    content.Require(std::ssize(inventory.SlotsPrices) == inventory.MaxSlotsCount, "data/Inventory.json", "SlotsPrices",
                    "it needs MaxSlotsCount entries");

    const auto settings = Assets::Load<BWSettingsData>("BWSettingsData");
    content.Require(settings->EconomyDisplaySettings.EnergyRegenTime == 60, SettingsFile, "EnergyRegenTime",
                    "the countdown works only with 60");
    const BoardToWorldSettings& flight = settings->BoardToWorldSettings;
    content.Require(flight.ScaleTime <= flight.MovementTime, SettingsFile, "ScaleTime",
                    "it must not exceed MovementTime");
    // The tolerance allows for rounding: an end value of 0.9995 passes, 0.99 does not.
    content.Require(std::abs(flight.MovementCurve.Evaluate(1) - 1) < 0.001f, SettingsFile, "MovementCurve",
                    "it must end at 1");
}

} // namespace

// No group reads what another has recorded, so their order only decides the order of the breaches.
void CheckBoardData(Content& content) {
    CheckChains(content);
    CheckLocks(content);
    CheckStartingBoard(content);
    CheckBoardPictures(content);
    CheckTuning(content);
}

} // namespace Bramblewick
