/*
 * Turns a snapshot of the board and the open orders into a single next move. The constructor lets
 * the orders claim matching items; the unclaimed cells go into `_spare` and the unmet wishes into
 * `_missing`. `Choose` then asks its steps in a fixed order, and the first one with an answer
 * decides. Nothing is refreshed later, so a new strategy has to be built once the game has moved
 * on.
 */
#include "support/game/BoardStrategy.h"

#include "engine/core/Clock.h"
#include "engine/core/Lists.h"
#include "game/world/WorldController.h"
#include "merge/model/items/ItemsController.h"

namespace Bramblewick {

using namespace MergePackage;
using enum BoardMove::Kind;

namespace {

// A producer also counts as ready once its recharge time lies in the past, whatever its state
// says.
bool IsReady(const Item& producer) {
    return producer.State() == ItemState::ReadyToProduce || producer.RechargeTime() < Clock::UtcNow();
}

// A producer with a limited number of recharges counts as a chest, which `OpenGift` taps without
// any order asking for it.
bool IsChest(const ItemConfig& item) {
    return item.IsProducer && item.Production.RechargesCount != ProductionParams::UnlimitedRecharges;
}

} // namespace

BoardStrategy::BoardStrategy(const MergeController& merge) : _merge(merge) {
    std::ranges::copy_if(merge.MergeModel().GetBoard(), std::back_inserter(_spare), &Cell::HasPlayableItem);
    OrderList orders = merge.GetOrdersList();
    // World orders are appended after the scripted ones, so the scripted ones claim items first
    // and their wishes lead `_missing`.
    std::ranges::copy_if(merge.GetWorldOrders(), std::back_inserter(orders),
                         [this](const OrderPtr& order) { return WorksOn(*order); });
    for (const OrderPtr& order : orders) {
        for (const OrderItem& wanted : order->GetData()->Items) {
            const auto match = std::ranges::find(_spare, wanted.ItemId,
                                                 [](const CellPtr& cell) { return cell->Item()->Config().Key; });
            if (match != _spare.end()) {
                // A claimed cell leaves the list, so one item serves one wish. With one apple on
                // the board and two orders that want an apple, the first takes it and the second
                // adds an apple to `_missing`.
                _spare.erase(match);
            } else {
                _missing.push_back(wanted.ItemId);
            }
        }
    }
}

// The order of the steps matters: merging comes first because it needs no free cell, and
// `MakeRoom` stands before the steps that may bring new items.
BoardMove BoardStrategy::Choose() const {
    for (const auto step :
         {&BoardStrategy::BestMerge, &BoardStrategy::Collect, &BoardStrategy::MakeRoom, &BoardStrategy::OpenGift}) {
        if (const auto move = (this->*step)()) {
            return *move;
        }
    }
    for (const std::string& itemKey : _missing) {
        if (const auto move = Produce(itemKey)) {
            return *move;
        }
    }
    // A default move is Wait: nothing could be done for any missing item.
    return {};
}

// Items are compared by chain and not by key, so a different level of the same chain is a conflict
// too. With no scripted order open, every world order passes.
bool BoardStrategy::WorksOn(const Order& order) const {
    const auto chainOf = [this](const OrderItem& item) {
        return _merge.ItemsController()->GetItem(item.ItemId)->ChainKey;
    };
    const auto sharesChain = [&](const OrderPtr& scripted) {
        const std::vector<OrderItem>& items = scripted->GetData()->Items;
        return std::ranges::find_first_of(items, order.GetData()->Items, {}, chainOf, chainOf) != items.end();
    };
    return !order.GetData()->WorldProducerOrder || std::ranges::none_of(_merge.GetOrdersList(), sharesChain);
}

std::optional<BoardMove> BoardStrategy::BestMerge() const {
    std::optional<BoardMove> best;
    for (const CellPtr& to : _merge.MergeModel().GetBoard()) {
        // An unlocked target has to be spare, or the merge would use up an item that an order has
        // claimed. A locked target is never in `_spare` by need, so it is let through.
        if (!to->IsLocked() && !Lists::Contains(_spare, to)) {
            continue;
        }
        const auto from =
            std::ranges::find_if(_spare, [&](const CellPtr& cell) { return _merge.MergeModel().CanMerge(*cell, *to); });
        // Only a strictly better target replaces the best one, so the first of equals stays.
        if (from != _spare.end() && (!best || WorthOfMergingOnto(*to) > WorthOfMergingOnto(*best->To))) {
            best = {.What = Merge, .From = *from, .To = to};
        }
    }
    return best;
}

// Opening a cell beats uncovering its neighbours, which beats a plain merge.
int BoardStrategy::WorthOfMergingOnto(const Cell& target) const {
    // A locked target with one neighbour that waits for a merge scores 5, and an unlocked one with
    // two such neighbours scores 2. A null neighbour adds nothing.
    int worth = target.IsLocked() ? 4 : 0;
    for (const Vec2i step : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)}) {
        const CellPtr neighbour = _merge.MergeModel().GetCell(target.Position() + step);
        worth += neighbour && neighbour->Condition().UnlockWith == UnlockCondition::NeighbourMerge;
    }
    return worth;
}

std::optional<BoardMove> BoardStrategy::Collect() const {
    const auto cell = std::ranges::find_if(_spare, [](const CellPtr& c) { return c->Item()->Config().IsCollectable; });
    return cell != _spare.end() ? std::optional<BoardMove>({.What = Tap, .From = *cell}) : std::nullopt;
}

// Gives no answer while a cell is free. On a full board it always answers, with Sell or with Wait,
// and so keeps `Choose` from going on to gifts and producers.
std::optional<BoardMove> BoardStrategy::MakeRoom() const {
    if (std::ranges::any_of(_merge.MergeModel().GetBoard(), &Cell::IsFree)) {
        return std::nullopt;
    }
    const auto loss = [this](const CellPtr& cell) {
        const ItemConfig& item = cell->Item()->Config();
        const bool leadsToOrder = std::ranges::any_of(_missing, [&](const std::string& key) {
            const ItemConfigPtr wanted = _merge.ItemsController()->GetItem(key);
            return wanted->ChainKey == item.ChainKey && wanted->Level > item.Level;
        });
        // Tuples compare from left to right and false sorts before true. A level 5 item that no
        // order needs, (false, false, false, 5), is therefore sold before a level 1 item that
        // leads to a missing one, (false, false, true, 1).
        return std::tuple(!item.CanBeDeleted, item.IsProducer, leadsToOrder, item.Level);
    };
    const auto cheapest = std::ranges::min_element(_spare, {}, loss);
    // Whether an item can be deleted sorts first, so if the cheapest cannot be, no spare item can.
    const bool sellable = cheapest != _spare.end() && (*cheapest)->Item()->Config().CanBeDeleted;
    return sellable ? BoardMove{.What = Sell, .From = *cheapest} : BoardMove{};
}

std::optional<BoardMove> BoardStrategy::OpenGift() const {
    if (_merge.GetNonInventoryItemsAmount() > 0) {
        return BoardMove{.What = Claim};
    }
    const auto chest = std::ranges::find_if(_spare, [](const CellPtr& c) { return IsChest(c->Item()->Config()); });
    return chest != _spare.end() ? std::optional<BoardMove>({.What = Tap, .From = *chest}) : std::nullopt;
}

// Prefers the ready board producer of the highest level, and turns to the world producers only
// when the board has none.
std::optional<BoardMove> BoardStrategy::Produce(const std::string& itemKey) const {
    const auto yields = [&](const Item& item) { return item.IsPartOfItemFamily(itemKey) && IsReady(item); };
    CellPtr best;
    for (const CellPtr& cell : _spare) {
        const Item& item = *cell->Item();
        if (item.Config().IsProducer && yields(item) && (!best || item.Config().Level > best->Item()->Config().Level)) {
            best = cell;
        }
    }
    if (best) {
        return BoardMove{.What = Tap, .From = best};
    }
    for (const Ref<WorldProducer>& producer : WorldController::Instance()->ActiveWorldProducers()) {
        if (yields(*producer->ProducerItem())) {
            return BoardMove{.What = TapWorldProducer, .Producer = producer};
        }
    }
    return std::nullopt;
}

} // namespace Bramblewick
