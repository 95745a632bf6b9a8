/*
 * Answers whether a task can be paid for and whether its required world items are shown, and
 * describes the configuration's fields for the data layer. Both answers are worked out from the
 * live game on each call, so they can change between calls.
 */
#include "merge/model/tasks/TasksConfiguration.h"

#include "merge/model/MergeController.h"
#include "merge/model/config/LevelLookup.h"
#include "merge/model/surroundings/Surroundings.h"

namespace Bramblewick::MergePackage {

bool TaskData::CanComplete() const {
    // The order of this table decides the currency. With costs of 0 coins, 5 gems and 20 energy,
    // only the 5 gems are checked and the energy cost is ignored.
    const std::pair<float, const char*> prices[] = {
        {CoinCost, CurrencyName::Coins}, {GemCost, CurrencyName::Gems}, {EnergyCost, CurrencyName::Energy}};
    for (const auto& [cost, currency] : prices) {
        if (cost > 0) {
            return cost <= static_cast<float>(Surroundings::HostedController().GetCurrencyAmount(currency));
        }
    }
    return false;
}

bool TaskData::RequiredItemsComplete() const {
    // A task with no required items passes, since all_of is true for an empty list.
    return std::ranges::all_of(RequiredItemIds, [](int id) {
        const IWorldItem* item = Surroundings::FindWorldItem(id);
        return item && item->IsShown();
    });
}

void TaskData::Describe(Fields<TaskData>& fields) {
    fields.Add("Key", &TaskData::Key)
        .Add("WorldItemIds", &TaskData::WorldItemIds)
        .Add("CoinCost", &TaskData::CoinCost)
        .Add("GemCost", &TaskData::GemCost)
        .Add("EnergyCost", &TaskData::EnergyCost)
        .Add("TaskIcon", &TaskData::TaskIcon)
        .Add("TaskDescription", &TaskData::TaskDescription)
        .Add("RequiredItemIds", &TaskData::RequiredItemIds);
}

void TaskLevel::Describe(Fields<TaskLevel>& fields) {
    fields.Add("Level", &TaskLevel::Level).Add("ScriptedTasks", &TaskLevel::ScriptedTasks);
}

std::shared_ptr<TaskLevel> TasksConfiguration::GetConfigForLevel(int level) const {
    return EntryForLevel(Levels, level);
}

void TasksConfiguration::Describe(Fields<TasksConfiguration>& fields) {
    fields.Add("Levels", &TasksConfiguration::Levels);
}

} // namespace Bramblewick::MergePackage
