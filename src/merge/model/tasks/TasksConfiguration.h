#pragma once

#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Bramblewick::MergePackage {

namespace Tasks::Configuration {

/// An improvement of the world map that the player buys. Tasks compare by identity.
struct TaskData {
    std::string Key;
    /// Revealed in this order when the task is bought.
    std::vector<int> WorldItemIds;
    /// The price is the first of these three that is above 0.
    float CoinCost = 0;
    float GemCost = 0;
    float EnergyCost = 0;
    Sprite TaskIcon;
    std::string TaskDescription;
    /// The world items that must be shown before the task is offered.
    std::vector<int> RequiredItemIds;

    /// Whether the current play run can pay the price now. False for a task without one.
    [[nodiscard]] bool CanComplete() const;
    /// An id that the world map does not know counts as not shown.
    [[nodiscard]] bool RequiredItemsComplete() const;

    static void Describe(Fields<TaskData>& fields);
};

} // namespace Tasks::Configuration

using Tasks::Configuration::TaskData;
using TaskDataPtr = std::shared_ptr<TaskData>;
using TaskList = std::vector<TaskDataPtr>;

struct TaskLevel {
    /// The player level from which these tasks can be offered.
    int Level = 0;
    TaskList ScriptedTasks;

    static void Describe(Fields<TaskLevel>& fields);
};

struct TasksConfiguration {
    /// In ascending order of `Level`.
    std::vector<std::shared_ptr<TaskLevel>> Levels;

    /// The last entry that the level has reached, or else the first. Null when there are none.
    [[nodiscard]] std::shared_ptr<TaskLevel> GetConfigForLevel(int level) const;

    static void Describe(Fields<TasksConfiguration>& fields);
};

} // namespace Bramblewick::MergePackage
