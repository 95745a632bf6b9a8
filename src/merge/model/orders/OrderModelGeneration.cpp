/*
 * Makes up orders at run time: world orders with drawn items, and one clear-board order for the
 * best item on the board. For a world order, CreateOrder repeats a draw for each item: DefineChain
 * picks a chain, DrawLevel a level, and AskFor adds the item and raises the coin reward. The draws
 * read the open orders to avoid asking for the same things again, and fall back to repeats when
 * nothing else is left. All of them work on the generation data of the current level, so that
 * level must be set first.
 */
#include "engine/core/Clock.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "merge/model/IInternalMergeController.h"
#include "merge/model/board/MergeModel.h"
#include "merge/model/items/ItemsController.h"
#include "merge/model/orders/OrderModel.h"
#include "merge/model/surroundings/Surroundings.h"

#include "engine/core/Lists.h"

namespace Bramblewick::MergePackage {

namespace {

constexpr int Noon = 12;

// The GUID makes each key unique under its prefix. The single coin reward starts at 0 because
// AskFor raises it item by item.
OrderDataPtr NewCoinOrder(const std::string& keyPrefix) {
    auto data = std::make_shared<OrderData>();
    data->Key = keyPrefix + Guid::New().ToString();
    data->Rewards = {{OrderRewardType::Currency, CurrencyName::Coins, 0}};
    return data;
}

// Needs an order from NewCoinOrder, since it takes the first reward to be the coins. Two items
// worth 10 and 25 coins leave a reward of 35.
void AskFor(OrderData& coinOrder, const ItemConfig& item, const ChainGenerationPreset& pricing) {
    coinOrder.Items.push_back({.ItemId = item.Key, .Count = 1});
    int& coins = coinOrder.Rewards.front().RewardCount;
    coins = ClampingAdd(coins, pricing.RewardForLevel(item.Level));
}

// A weight of 0.25 gives ceil(2.5) = 3 lots. The floor of 1.0 keeps every preset in the draw, even
// with a weight of 0 or less.
size_t LotsOf(const ChainGenerationPreset& preset) {
    return ClampCast<size_t>(std::ceil(std::max(1.0f, 10.0f * preset.Probability)));
}

// A link read back after a restart resolves to null, so it is looked up again by the id at the
// same index. Links that still resolve are kept, and the shorter of the two lists sets the bound.
void FillWorldPeople(ChainGenerationPreset& preset) {
    IWorldMap* world = Surroundings::Current().World.Get();
    for (size_t i = 0; world && i < std::min(preset.WorldPeople.size(), preset.WorldPeopleIds.size()); ++i) {
        if (!preset.WorldPeople[i]) {
            preset.WorldPeople[i] = world->GetWorldPerson(preset.WorldPeopleIds[i]);
        }
    }
}

/// Noon in UTC: today's until the given hour begins, and tomorrow's from then on.
DateTime NextNoon(int tomorrowFromHour) {
    // The clock is read once, so date and hour belong to the same moment. With 12 as the argument,
    // 11:59 gives today's noon and 12:00 tomorrow's; with 13, 12:59 still gives today's.
    const DateTime now = Clock::UtcNow();
    return now.Date().AddDays(now.Hour() < tomorrowFromHour ? 0 : 1).AddHours(Noon);
}

// Items in locked cells and producers do not count. On equal levels the first one found stays,
// because only a higher level replaces it.
ItemPtr HighestProduct(const CellGrid& board) {
    ItemPtr best;
    for (const CellPtr& cell : board) {
        const ItemPtr& item = cell->Item();
        if (item && !cell->IsLocked() && !item->Config().IsProducer &&
            (!best || item->Config().Level > best->Config().Level)) {
            best = item;
        }
    }
    return best;
}

} // namespace

OrderPtr OrderModel::GenerateWorldOrder() {
    OrderDataPtr data = CreateOrder(true);
    return data ? Open(std::move(data)) : nullptr;
}

OrderDataPtr OrderModel::CreateOrder(bool worldProducerOrder) {
    const OrderGenerationPreset& generation = currentOrderLevel->GenerationData;
    IWorldMap* world = Surroundings::Current().World.Get();
    if (generation.MaxSimultaneousOrders == 0 || generation.ChainsPreset.empty() || !world ||
        (worldProducerOrder && !world->HasActiveWorldProducers())) {
        return nullptr;
    }
    OrderDataPtr data = NewCoinOrder(WorldOrderPrefix);
    data->WorldProducerOrder = worldProducerOrder;
    // The upper end of the range is exclusive, so a maximum of 3 asks for 1 to 3 items, and a
    // maximum of 0 still asks for one.
    for (int wanted = 1 + Random::Range(0, std::max(1, generation.MaxItemsPerOrder)); wanted > 0; --wanted) {
        const ChainGenerationPreset& preset = DefineChain();
        const auto chain = itemsController.GetChain(preset.ChainKey);
        const int level = DrawLevel(preset, *data);
        const ItemConfig* item = chain ? chain->MergeChain.FindByLevel(level) : nullptr;
        // One item that cannot be found drops the whole order, including the items already added.
        if (!item) {
            Log::Error("Cannot generate an order: chain \"{0}\" has no item of level {1}", preset.ChainKey, level);
            return nullptr;
        }
        AskFor(*data, *item, preset);
    }
    // This comes last because it marks the person busy: an order abandoned in the loop above must
    // not occupy anybody.
    data->WorldPerson = world->GetUnusedWorldPerson();
    return data;
}

// Chains that scripted orders already ask for are left out, unless that would leave none. The
// caller must have checked that there are presets; then there is at least one lot to pick. The
// result refers into the level's own data, so the links filled in here stay there for later draws.
const ChainGenerationPreset& OrderModel::DefineChain() {
    auto& presets = currentOrderLevel->GenerationData.ChainsPreset;
    const auto chainsInUse = ChainsOfScriptedOrders();
    const auto inUse = [&](const ChainGenerationPreset& preset) {
        return Lists::Contains(chainsInUse, preset.ChainKey);
    };
    const bool allInUse = std::ranges::all_of(presets, inUse);

    std::vector<ChainGenerationPreset*> lots;
    for (ChainGenerationPreset& preset : presets) {
        if (allInUse || !inUse(preset)) {
            lots.insert(lots.end(), LotsOf(preset), &preset);
        }
    }
    ChainGenerationPreset& drawn = *Lists::PickRandom(lots);
    FillWorldPeople(drawn);
    return drawn;
}

// A chain may be listed more than once, which does no harm to a mere membership test. Items that
// belong to no chain are skipped.
std::vector<std::string> OrderModel::ChainsOfScriptedOrders() const {
    std::vector<std::string> chainKeys;
    for (const OrderPtr& order : currentOrders) {
        for (const OrderItem& item : order->GetData()->Items) {
            if (const auto chain = itemsController.GetMergeChainForItem(item.ItemId)) {
                chainKeys.push_back(chain->MergeChain.Key);
            }
        }
    }
    return chainKeys;
}

// Prefers levels of this chain that no open world order asks for. With levels 2 to 5, a world
// order for level 3 and level 4 already in the new order, it draws from 2 and 5. Once all are
// taken, it draws from the full range and accepts a repeat.
int OrderModel::DrawLevel(const ChainGenerationPreset& preset, const OrderData& newOrder) const {
    std::vector<int> levels;
    for (int level = preset.MinLevel; level <= preset.MaxLevel; ++level) {
        levels.push_back(level);
    }
    const auto dropLevelsOf = [&](const OrderData& order) {
        for (const OrderItem& item : order.Items) {
            const auto chain = itemsController.GetMergeChainForItem(item.ItemId);
            if (chain && chain->MergeChain.Key == preset.ChainKey) {
                std::erase(levels, chain->MergeChain.FindByKey(item.ItemId)->Level);
            }
        }
    };
    for (const OrderPtr& order : _worldOrders) {
        dropLevelsOf(*order->GetData());
    }
    // The order being built is not among the open ones yet, so its earlier items are dropped
    // separately.
    dropLevelsOf(newOrder);
    return levels.empty() ? Random::Range(preset.MinLevel, preset.MaxLevel + 1) : Lists::PickRandom(levels);
}

OrderPtr OrderModel::GenerateClearOrder() {
    const ItemPtr item = HighestProduct(mergeModel.GetBoard());
    if (!item) {
        return nullptr;
    }
    const auto& presets = currentOrderLevel->GenerationData.ChainsPreset;
    if (presets.empty()) {
        clearBoardOrderRegeneration = NextNoon(Noon + 1);
        return nullptr;
    }
    OrderDataPtr data = NewCoinOrder("CLEAR_");
    // The drawn preset only sets the price; the item need not come from its chain.
    AskFor(*data, item->Config(), Lists::PickRandom(presets));
    data->PersonageIcon = DrawPersonage();
    clearBoardOrderRegeneration = NextNoon(Noon);
    clearBoardOrder = std::make_shared<Order>(std::move(data));
    return clearBoardOrder;
}

// Prefers a portrait that no open scripted order shows, then takes any of the level's portraits. A
// level without portraits gives an empty string.
std::string OrderModel::DrawPersonage() const {
    const auto& all = currentOrderLevel->Personages;
    std::vector<std::string> unused = all;
    for (const OrderPtr& order : currentOrders) {
        std::erase(unused, order->GetData()->PersonageIcon);
    }
    return all.empty() ? std::string() : Lists::PickRandom(unused.empty() ? all : unused);
}

} // namespace Bramblewick::MergePackage
