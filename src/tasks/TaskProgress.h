#pragma once

#include "engine/data/Fields.h"

#include <string>
#include <vector>

namespace Bramblewick::JOVTasks {

/// The state of one started task.
struct TaskProgress {
    std::string TaskId;
    bool Presented = false;
    bool Completed = false;
    bool Collected = false;
    /// One for each tracked value that the task had when it started.
    std::vector<int> Values;

    static void Describe(Fields<TaskProgress>& fields);
};

using ProgressList = std::vector<std::shared_ptr<TaskProgress>>;

/// A document in which a host can keep the records of all containers.
struct TaskProgressUserStateData {
    /// The record of one container.
    struct TaskData {
        TaskData() = default;
        explicit TaskData(std::string containerId) : ContainerId(std::move(containerId)) {}

        std::string ContainerId;
        /// In the order in which they were started.
        ProgressList TaskProgress;
        /// A local midnight, or 0 when it is not set.
        std::int64_t ValidUntilTicks = 0;
        /// The ids of tasks that are not to start again, oldest first.
        std::vector<std::string> BlackList;

        static void Describe(Fields<TaskData>& fields);

    private:
        void DropNullEntries() { std::erase(TaskProgress, nullptr); }
    };

    std::vector<std::shared_ptr<TaskData>> Data;

    static void Describe(Fields<TaskProgressUserStateData>& fields);

private:
    void DropNullRecords() { std::erase(Data, nullptr); }
};

using ContainerRecord = TaskProgressUserStateData::TaskData;

} // namespace Bramblewick::JOVTasks
