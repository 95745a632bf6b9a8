#pragma once

#include "tasks/TaskProgress.h"

namespace Bramblewick::JOVTasks {

/// The host's store of container records. Implement it on a `Living`, and set it as `TaskMethods::TaskManager`.
class ITaskManager {
public:
    /// For the host's own start-up; the tasks engine never calls it.
    virtual void InitializeTasks() = 0;
    /// Never null: a container without a record gets a new one. Every call for one id gives the same live record.
    virtual std::shared_ptr<ContainerRecord> LoadUserData(const std::string& id) = 0;
    /// Stores the record, which from now on is the live one of its container.
    virtual void SaveUserData(const std::shared_ptr<ContainerRecord>& data) = 0;

protected:
    ~ITaskManager() = default;
};

} // namespace Bramblewick::JOVTasks
