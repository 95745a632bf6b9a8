#pragma once

#include "game/content/Content.h"

#include <map>
#include <set>

namespace Bramblewick {

/// All that a patient player can get to by the end of a level, worked out from the data alone.
class Reach {
public:
    struct Course {
        /// Above 1 it is a debug jump: what the skipped orders reveal stands, but no reward and no task came with it.
        int FirstLevel = 1;
        int LastLevel = std::numeric_limits<int>::max();
        /// The player shuns whatever would reveal this object.
        int Shunned = MergePackage::NoWorldObject;
    };

    Reach(const Content& content, Course course);

    [[nodiscard]] bool CanGet(const std::string& itemKey) const { return _obtainable.contains(itemKey); }
    [[nodiscard]] bool CanFinish(const MergePackage::OrderData& order) const { return _orders.contains(order.Key); }
    [[nodiscard]] bool CanBuy(const MergePackage::TaskData& task) const { return _tasks.contains(task.Key); }
    [[nodiscard]] bool FindsWorldProducer() const;

private:
    bool Finish(const MergePackage::OrderLevel& level);
    void MergeAndProduce();
    void DeliverOrders(const MergePackage::OrderLevel& level);
    void BuyTasks(int level);
    void Reveal(const std::vector<int>& ids);

    const Content& _content;
    int _shunned;
    /// How many of each item there are without merging.
    std::map<std::string, int> _supply;
    std::map<std::string, int> _lockedPartners;
    std::set<std::string> _obtainable;
    std::set<std::string> _orders;
    std::set<std::string> _tasks;
    std::set<int> _revealed;
};

} // namespace Bramblewick
