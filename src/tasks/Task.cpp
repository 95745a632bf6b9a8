/*
 * Maps the task definitions to the field names used in data files, and decides whether a counter
 * has met its target. An asset wraps a TaskData, which points to a TaskConfig, which holds the id
 * and the tracked values.
 */
#include "tasks/Task.h"

#include "engine/data/AuthoredField.h"

namespace Bramblewick::JOVTasks {

void TrackedTaskValue::Describe(Fields<TrackedTaskValue>& fields) {
    fields.Add("FromValue", &TrackedTaskValue::FromValue)
        .Add("TargetValue", &TrackedTaskValue::TargetValue)
        .Add("TargetType", &TrackedTaskValue::TargetType)
        .Add("BehaviourHandleId", &TrackedTaskValue::BehaviourHandleId)
        .Add("Filter", &TrackedTaskValue::Filter)
        .Add("MatchAllFilters", &TrackedTaskValue::MatchAllFilters);
}

// With a target of 5, Equal accepts just 5, AtLeast accepts 5 and above, and AtMost accepts 4 and
// below. A number outside the enum matches nothing.
bool TrackedTaskValue::Matches(int value) const {
    switch (TargetType) {
    case TaskTargetType::Equal:
        return value == TargetValue;
    case TaskTargetType::AtLeast:
        return value >= TargetValue;
    case TaskTargetType::AtMost:
        return value < TargetValue;
    }
    return false;
}

void TaskConfig::Describe(Fields<TaskConfig>& fields) {
    fields.Add("TaskId", &TaskConfig::TaskId).Add("TrackedValues", &TaskConfig::TrackedValues);
}

void TaskData::TaskReward::Describe(Fields<TaskReward>& fields) {
    fields.Add("Product", &TaskReward::Product).Add("Amount", &TaskReward::Amount);
}

void TaskData::Describe(Fields<TaskData>& fields) {
    fields.Add("Name", &TaskData::Name)
        .Add("Description", &TaskData::Description)
        .Add("CallToAction", &TaskData::CallToAction)
        .Add("LadderGroup", &TaskData::LadderGroup)
        .Add("Priority", &TaskData::Priority)
        .Add("TaskRewards", &TaskData::TaskRewards)
        .Add("StringData", &TaskData::StringData);
    AddAuthoredField(fields, "ObjectData", &TaskData::ObjectData).Add("TaskConfig", &TaskData::TaskConfig);
}

// The error quotes Name because the id itself lives in the absent config. The reference returned
// is valid only as long as that config.
const std::string& TaskData::TaskId() const {
    if (!TaskConfig) {
        throw std::logic_error("The task \"" + Name + "\" has no TaskConfig");
    }
    return TaskConfig->TaskId;
}

void Task::Describe(Fields<Task>& fields) {
    fields.Add("TaskData", &Task::TaskData);
}

} // namespace Bramblewick::JOVTasks
