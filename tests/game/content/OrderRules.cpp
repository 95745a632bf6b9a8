/*
 * Checks orders, world orders and tasks against the chains, the icons and the map, and makes sure
 * that a player can progress through them. Plain rules compare table entries, while rules about
 * progress ask Reach what can be obtained within a range of levels or without a certain object.
 * CheckOrdersAndTasks runs the levels, the tasks and then the opening, and breaches collect in the
 * shared Content. The opening check takes the first level and its first task with at(0), which
 * throws if there is none.
 */
#include "game/content/Reach.h"
#include "game/host/BootManager.h"
#include "game/world/WorldPerson.h"
#include "merge/model/currency/CurrencyModel.h"
#include "merge/model/orders/OrderModel.h"
#include "merge/view/orders/OrderRequiredItemVisual.h"
#include "merge/view/orders/OrderVisual.h"
#include "merge/view/orders/OrderVisualController.h"

#include "engine/core/Lists.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

constexpr auto OrdersFile = "data/OrdersConfig.json";
constexpr auto TasksFile = "data/TasksConfig.json";
constexpr int LevelsOfDebugJumps = 5;

std::string KeyOf(const OrderLevel& level) {
    return fmt::format("level {0}", level.Level);
}

// The limit is counted on the card template in the scene, so it follows the template when views
// are added or removed.
int ViewsOnCard(const Content& content) {
    const auto card = FieldOf<Ref<OrderVisual>>(content.InScene<OrderVisualController>(), "orderVisualTemplate");
    return static_cast<int>(FieldOf<std::vector<Ref<OrderRequiredItemVisual>>>(card, "requiredItemVisuals").size());
}

// Rewards other than coins add 0: 5 coins, 3 energy and 10 coins give 15.
int CoinsFor(const OrderDataPtr& order) {
    int coins = 0;
    for (const OrderReward& reward : order->Rewards) {
        coins += reward.RewardName == CurrencyName::Coins ? reward.RewardCount : 0;
    }
    return coins;
}

void CheckRewards(Content& content, const std::string& key, const std::vector<OrderReward>& rewards) {
    content.Require(!rewards.empty(), OrdersFile, key, "it needs a reward");
    for (const OrderReward& reward : rewards) {
        const std::string& name = reward.RewardName;
        const bool isCurrency =
            name == CurrencyName::Coins || name == CurrencyName::Energy || name == CurrencyName::Gems;
        // The type decides where the name is looked up: item rewards among the items, the others
        // among the three currencies.
        const bool exists = reward.Type == OrderRewardType::Item ? content.Item(name) != nullptr : isCurrency;
        content.Require(exists && reward.RewardCount > 0, OrdersFile, key,
                        "the reward " + name + " must exist and have a RewardCount of 1 or more");
    }
}

void CheckOrder(Content& content, const OrderData& order) {
    content.Require(!order.Items.empty() && std::ssize(order.Items) <= ViewsOnCard(content), OrdersFile, order.Key,
                    "it needs at least one item, and no more than its card has views");
    for (const OrderItem& item : order.Items) {
        content.Require(content.Item(item.ItemId), OrdersFile, order.Key, item.ItemId + " is no item");
        const WorldItem* object = content.Object(item.WorldObjectID);
        // A missing object passes here, because an item may have none; an ID that the map does not
        // know is reported by the next loop.
        content.Require(!object || object->ItemKey() == item.ItemId, OrdersFile, order.Key,
                        "its world object must have the ItemKey " + item.ItemId);
    }
    for (const int id : RevealedBy(order)) {
        content.Require(content.Object(id), OrdersFile, order.Key, fmt::format("the map has no object {0}", id));
    }
    const auto reveals = [](const OrderItem& item) { return item.WorldObjectID != NoWorldObject; };
    // Items without a world object reveal nothing, so an order made only of those cannot carry
    // extras.
    content.Require(order.ExtraWorldItemsID.empty() || std::ranges::any_of(order.Items, reveals), OrdersFile, order.Key,
                    "extras appear only with a world object");
    content.Require(content.HasIcon(order.PersonageIcon), OrdersFile, order.Key, "PersonageIcon must name an icon");
    CheckRewards(content, order.Key, order.Rewards);
}

void CheckLevel(Content& content, const OrderLevel& level) {
    content.Require(level.ScriptedOrders.size() >= 2, OrdersFile, KeyOf(level),
                    "with fewer than two orders the area pays nothing");
    content.Require(static_cast<bool>(level.AreaRewardSprite), OrdersFile, KeyOf(level),
                    "it needs an AreaRewardSprite");
    CheckRewards(content, KeyOf(level), level.AreaRewards);
    for (const std::string& portrait : level.Personages) {
        content.Require(content.HasIcon(portrait), OrdersFile, KeyOf(level), portrait + " is no icon");
    }
    // Reach is confined to this one level, as after a jump straight to it. An order that can only
    // be filled with something from an earlier level is therefore a breach.
    const Reach afterJump(content, {.FirstLevel = level.Level, .LastLevel = level.Level});
    for (const OrderDataPtr& order : level.ScriptedOrders) {
        CheckOrder(content, *order);
        content.Require(afterJump.CanFinish(*order), OrdersFile, order->Key, "no producer within reach can fill it");
    }
}

// Returns the first match in tree order, or null. Inactive objects are searched as well, and one
// output of the chain is enough for a match.
const WorldItem* WorldProducerOf(const Content& content, const std::string& chainKey) {
    for (const Ref<WorldItem>& object : content.Scene->GetAllInDescendants<WorldItem>(Inactive::Include)) {
        // Anything that is no world producer yields null here and is skipped by the test below.
        const ItemConfig* item = object->IsWorldProducer() ? content.Item(object->ItemKey()) : nullptr;
        const auto isOfChain = [&](const ItemsProbability& output) {
            return content.Item(output.Key) && content.Item(output.Key)->ChainKey == chainKey;
        };
        if (item && std::ranges::any_of(item->Production.ItemsProbabilities, isOfChain)) {
            return object.Get();
        }
    }
    return nullptr;
}

/// World orders begin with the first world producer, so what they rely on must stand by then.
bool StandsBeforeWorldOrders(const Content& content, const OrderLevel& level, int id) {
    // Objects revealed by an order of an earlier level are there before this level begins.
    for (const OrderLevelPtr& earlier : content.Levels()) {
        const auto reveals = [id](const OrderDataPtr& order) { return Lists::Contains(RevealedBy(*order), id); };
        if (earlier->Level < level.Level && std::ranges::any_of(earlier->ScriptedOrders, reveals)) {
            return true;
        }
    }
    // Within the level, the test works by exclusion: if no world producer can be found while id is
    // shunned, id must appear no later than the first one. A person that the player can pass by on
    // the way to a producer leaves one within reach, so the answer is false. A producer passes
    // when it is the only one.
    return !Reach(content, {level.Level, level.Level, id}).FindsWorldProducer();
}

void CheckWorldOrders(Content& content, const OrderLevel& level) {
    const OrderGenerationPreset& generation = level.GenerationData;
    content.Require(generation.MaxSimultaneousOrders > 0 && !generation.ChainsPreset.empty(), OrdersFile, KeyOf(level),
                    "GenerationData must keep world orders on");
    for (const ChainGenerationPreset& preset : generation.ChainsPreset) {
        const std::string key = KeyOf(level) + ", " + preset.ChainKey;
        const auto& chains = content.Config.GetChainsConfig();
        const auto chain = std::ranges::find(chains, preset.ChainKey, &MergeChain::Key);
        // Testing both ends is enough, since CheckChains requires levels without gaps. With levels
        // 0 to 3, a preset from 2 to 4 fails because level 4 does not exist. The comparison with
        // end() must come first, as the rest dereferences the iterator.
        content.Require(chain != chains.end() && preset.MinLevel <= preset.MaxLevel &&
                            chain->FindByLevel(preset.MinLevel) && chain->FindByLevel(preset.MaxLevel),
                        OrdersFile, key, "every level from MinLevel to MaxLevel must exist");
        const WorldItem* producer = WorldProducerOf(content, preset.ChainKey);
        // The null test guards the access to ID. Only the producer that WorldProducerOf finds
        // first is judged, so a second one that stands earlier does not help.
        content.Require(producer && StandsBeforeWorldOrders(content, level, producer->ID), OrdersFile, key,
                        "a world producer that is revealed already must yield the chain");
    }

    int persons = 0;
    for (const Ref<WorldPerson>& person : content.Scene->GetAllInDescendants<WorldPerson>(Inactive::Include)) {
        // The bool adds 1 for each person who stands in time.
        persons += StandsBeforeWorldOrders(content, level, person->ID);
        const auto views = FieldOf<std::vector<Ref<OrderRequiredItemVisual>>>(person, "_requiredItemVisuals");
        // The smaller number of views sets the limit: with three at the person and two on the
        // card, an order may ask for two items at most.
        content.Require(generation.MaxItemsPerOrder <= std::min<int>(std::ssize(views), ViewsOnCard(content)),
                        OrdersFile, KeyOf(level), "MaxItemsPerOrder exceeds the views of " + person->Object().Name());
    }
    content.Require(persons >= generation.MaxSimultaneousOrders, OrdersFile, KeyOf(level),
                    "MaxSimultaneousOrders persons must be revealed no later than the first producer");
}

void CheckLevels(Content& content) {
    content.Require(std::ssize(content.Levels()) >= LevelsOfDebugJumps, OrdersFile, "Levels",
                    "the debug jumps need five levels");
    std::set<std::string> orderKeys;
    // The counter moves on for each level whether the rule holds or not: in 1, 2, 4 the third is
    // reported, because 3 was expected.
    for (int number = 1; const OrderLevelPtr& level : content.Levels()) {
        content.Require(level->Level == number++, OrdersFile, KeyOf(*level), "levels must count up from 1");
        for (const OrderDataPtr& order : level->ScriptedOrders) {
            // The set outlives the loop over levels, so a key may not return in a later level
            // either.
            content.Require(orderKeys.insert(order->Key).second, OrdersFile, order->Key, "the key is taken");
        }
        CheckLevel(content, *level);
        CheckWorldOrders(content, *level);
    }
}

void CheckTasks(Content& content) {
    // Empty options set no limits here, so a task is reported only if its required objects cannot
    // all be revealed in the whole game.
    const Reach reach(content, {});
    const auto exists = [&](int id) { return content.Object(id) != nullptr; };
    std::set<std::string> keys;
    for (const auto& level : content.Config.GetTaskConfig().Levels) {
        for (const TaskDataPtr& task : level->ScriptedTasks) {
            content.Require(keys.insert(task->Key).second, TasksFile, task->Key, "the key is taken");
            // The cost is a floating-point number, so wholeness is tested by rounding down: 25
            // passes, 25.5 becomes 25 and fails.
            content.Require(task->CoinCost > 0 && task->CoinCost == std::floor(task->CoinCost), TasksFile, task->Key,
                            "it needs a whole CoinCost");
            // all_of is true for an empty list, hence the separate test for emptiness.
            content.Require(!task->WorldItemIds.empty() && std::ranges::all_of(task->WorldItemIds, exists), TasksFile,
                            task->Key, "WorldItemIds must name objects of the map");
            content.Require(reach.CanBuy(*task), TasksFile, task->Key, "its RequiredItemIds are never all revealed");
        }
    }
}

/// What the board can hold before the tutorial listens for a completable order.
std::set<std::string> ItemsUpToFirstMerge(const Content& content) {
    std::set<std::string> unmerged;
    for (const CellData& cell : content.Board.Cells) {
        if (const ItemConfig* item = cell.IsLocked ? nullptr : content.Item(cell.ItemKey)) {
            unmerged.insert(item->Key);
            for (const ItemsProbability& output : item->Production.ItemsProbabilities) {
                // Outputs are added by key alone, even if no such item exists, so the loop below
                // has to test for null.
                unmerged.insert(output.Key);
            }
        }
    }
    // The loop runs over unmerged while new keys go into the copy, which limits the result to a
    // single merge: from level 0 it adds level 1, but not level 2.
    std::set<std::string> items = unmerged;
    for (const std::string& key : unmerged) {
        if (const ItemConfig* next = content.Item(key) ? content.NextOf(*content.Item(key)) : nullptr) {
            items.insert(next->Key);
        }
    }
    return items;
}

void CheckOpening(Content& content) {
    const std::set<std::string> early = ItemsUpToFirstMerge(content);
    const int startCoins = FieldOf<int>(content.InScene<BootManager>(), "startCoins");
    // The player may complete any of the opening orders first, so this keeps the best single
    // outcome, while afterLevel adds up all orders. With 5 coins at the start and two opening
    // orders among three that pay 10, 20 and 15, the values are 25 and 50. The first task must
    // then cost more than 25 and at most 50.
    int afterFirstOrder = startCoins;
    int afterLevel = startCoins;
    for (int place = 0; const OrderDataPtr& order : content.Levels().at(0)->ScriptedOrders) {
        afterLevel += CoinsFor(order);
        // Only as many orders as can be open at once belong to the opening; later ones still count
        // towards afterLevel.
        if (place++ < OrderModel::MaxScriptedOrders) {
            afterFirstOrder = std::max(afterFirstOrder, startCoins + CoinsFor(order));
            const auto isEarly = [&](const OrderItem& item) { return early.contains(item.ItemId); };
            // One item beyond the early set is enough; otherwise the order could be ready before
            // the tutorial listens for it.
            content.Require(!std::ranges::all_of(order->Items, isEarly), OrdersFile, order->Key,
                            "an opening order must need more than the first merge");
        }
    }

    const TaskList& tasks = content.Config.GetTaskConfig().Levels.at(0)->ScriptedTasks;
    // No task of level 1 may be affordable after one order, whereas the upper limit below applies
    // to the first task alone.
    for (const TaskDataPtr& task : tasks) {
        content.Require(task->CoinCost > static_cast<float>(afterFirstOrder), TasksFile, task->Key,
                        "the first order must not pay for it");
    }
    const TaskData& first = *tasks.at(0);
    content.Require(first.CoinCost <= static_cast<float>(afterLevel), TasksFile, first.Key,
                    "the orders of level 1 must pay for it");
    const auto producer = std::ranges::find_if(first.WorldItemIds, [&](int id) { return content.IsWorldProducer(id); });
    // Revealing a producer is not enough: with that producer shunned, no other may be reachable,
    // which makes it the first. The comparison with end() protects the dereference after it.
    content.Require(producer != first.WorldItemIds.end() &&
                        !Reach(content, {.Shunned = *producer}).FindsWorldProducer(),
                    TasksFile, first.Key, "the first task must reveal the first world producer");
}

} // namespace

void CheckOrdersAndTasks(Content& content) {
    CheckLevels(content);
    CheckTasks(content);
    CheckOpening(content);
}

} // namespace Bramblewick
