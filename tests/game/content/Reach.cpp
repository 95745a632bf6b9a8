/*
 * Works out from the level and item data what a player could obtain, deliver and buy. The
 * constructor counts the items on the starting board, then takes level after level until one
 * cannot be finished or the course ends. Merging, delivering and buying feed each other through
 * _supply, _revealed and _obtainable, so Finish repeats them until a pass adds nothing.
 */
#include "game/content/Reach.h"

#include "engine/core/Lists.h"
#include "merge/model/orders/OrderModel.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

// Stands for an endless count, yet leaves room in an int for further additions. Halved at each
// merge, it still gives 1 item after 20 merges.
constexpr int Plenty = 1 << 20;

} // namespace

Reach::Reach(const Content& content, Course course) : _content(content), _shunned(course.Shunned) {
    for (const CellData& cell : content.Board.Cells) {
        if (!cell.IsLocked) {
            ++_supply[cell.ItemKey];
        } else if (cell.Condition && cell.Condition->UnlockWith != UnlockCondition::LevelAchieved) {
            // A locked item is no supply of its own, but it can serve as the partner of one
            // matching item.
            ++_lockedPartners[cell.ItemKey];
        }
    }
    for (const OrderLevelPtr& level : content.Levels()) {
        if (level->Level < course.FirstLevel) {
            for (const OrderDataPtr& order : level->ScriptedOrders) {
                Reveal(RevealedBy(*order));
            }
        } else if (level->Level > course.LastLevel || !Finish(*level)) {
            break;
        }
    }
}

bool Reach::FindsWorldProducer() const {
    return std::ranges::any_of(_revealed, [this](int id) { return _content.IsWorldProducer(id); });
}

bool Reach::Finish(const OrderLevel& level) {
    const auto progress = [this] { return _obtainable.size() + _orders.size() + _tasks.size(); };
    size_t before = 0;
    do {
        before = progress();
        MergeAndProduce();
        DeliverOrders(level);
        BuyTasks(level.Level);
    } while (progress() > before);
    return std::ranges::all_of(level.ScriptedOrders, [this](const OrderDataPtr& order) { return CanFinish(*order); });
}

void Reach::MergeAndProduce() {
    for (const MergeChain& chain : _content.Config.GetChainsConfig()) {
        int merged = 0;
        for (const ItemConfig& item : chain.ItemsChain) {
            const int count = merged + _supply[item.Key];
            const int ontoLocked = std::min(count, _lockedPartners[item.Key]);
            // An item merged onto a locked partner gives a result by itself, while the rest need
            // pairs. With 5 items and 2 locked partners, 2 + 3 / 2 = 3 items go on to the next
            // step of the chain.
            merged = ontoLocked + (count - ontoLocked) / 2;
            if (count > 0 && _obtainable.insert(item.Key).second && IsEndless(item)) {
                for (const ItemsProbability& output : item.Production.ItemsProbabilities) {
                    _supply[output.Key] = Plenty;
                }
            }
        }
    }
}

void Reach::DeliverOrders(const OrderLevel& level) {
    // Undeliverable orders keep their places, so once MaxScriptedOrders of them are stuck, the
    // later ones are out of reach.
    int stuck = 0;
    for (const OrderDataPtr& order : level.ScriptedOrders) {
        const auto isObtainable = [this](const OrderItem& item) { return CanGet(item.ItemId); };
        if (std::ranges::all_of(order->Items, isObtainable) && !Lists::Contains(RevealedBy(*order), _shunned)) {
            _orders.insert(order->Key);
            Reveal(RevealedBy(*order));
        } else if (++stuck == OrderModel::MaxScriptedOrders) {
            return;
        }
    }
}

// Coins are no obstacle: whatever a producer makes can be sold.
void Reach::BuyTasks(int level) {
    for (const auto& tasks : _content.Config.GetTaskConfig().Levels) {
        for (const TaskDataPtr& task : tasks->ScriptedTasks) {
            const bool isOffered = tasks->Level <= level && std::ranges::all_of(task->RequiredItemIds, [this](int id) {
                                       return _revealed.contains(id);
                                   });
            if (isOffered && !Lists::Contains(task->WorldItemIds, _shunned)) {
                _tasks.insert(task->Key);
                Reveal(task->WorldItemIds);
            }
        }
    }
}

void Reach::Reveal(const std::vector<int>& ids) {
    for (const int id : ids) {
        // The insert keeps repeated passes from counting a producer twice.
        if (_revealed.insert(id).second && _content.IsWorldProducer(id)) {
            ++_supply[_content.Object(id)->ItemKey()];
        }
    }
}

} // namespace Bramblewick
