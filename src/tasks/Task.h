#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/data/Asset.h"

#include <string>
#include <vector>

namespace Bramblewick::JOVTasks {

enum class TaskTargetType {
    Equal,
    AtLeast,
    /// Strictly below the target, whatever the name suggests.
    AtMost,
};

inline EnumTable DescribeEnum(TaskTargetType) {
    return {"Equal", "AtLeast", "AtMost"};
}

/// One counter of a task.
struct TrackedTaskValue {
    int FromValue = 0;
    int TargetValue = 0;
    TaskTargetType TargetType = TaskTargetType::AtLeast;
    /// The name of the `TaskBehaviourHandle` whose reports feed it.
    std::string BehaviourHandleId;
    /// Values separated by commas, and not trimmed. A blank one accepts every report.
    std::string Filter;
    /// A report must carry every value of the filter, not just one.
    bool MatchAllFilters = false;

    static void Describe(Fields<TrackedTaskValue>& fields);

    [[nodiscard]] bool Matches(int value) const;
};

struct TaskConfig {
    /// Unique within a container.
    std::string TaskId;
    /// In the order of `TaskProgress::Values`.
    std::vector<TrackedTaskValue> TrackedValues;

    static void Describe(Fields<TaskConfig>& fields);
};

/// The definition of a task. Containers read only its ladder group, priority and config; the rest is for the host.
struct TaskData {
    struct TaskReward {
        std::string Product;
        int Amount = 1;

        static void Describe(Fields<TaskReward>& fields);
    };

    std::string Name;
    std::string Description;
    std::string CallToAction;
    /// Blank for none.
    std::string LadderGroup;
    /// Higher ones are listed first.
    int Priority = 0;
    std::vector<TaskReward> TaskRewards;
    std::vector<std::string> StringData;
    /// Only a data file can set these.
    std::vector<std::shared_ptr<Asset>> ObjectData;
    std::shared_ptr<JOVTasks::TaskConfig> TaskConfig;

    static void Describe(Fields<TaskData>& fields);

    /// The id in its config. Throws `std::logic_error` when it has none.
    [[nodiscard]] const std::string& TaskId() const;
};

using TaskList = std::vector<std::shared_ptr<TaskData>>;
/// By task id.
using TaskTable = OrderedMap<std::string, std::shared_ptr<TaskData>>;

/// A definition as an asset. Its type in a data file is "JOVTasks.Task".
class Task : public Asset {
public:
    static void Describe(Fields<Task>& fields);

    std::shared_ptr<JOVTasks::TaskData> TaskData = std::make_shared<JOVTasks::TaskData>();
};

} // namespace Bramblewick::JOVTasks
