#pragma once

#include "tasks/containers/BaseTasksContainers.h"

namespace Bramblewick::JOVTasks {

/// With `EnableAllTasks`, starts each of its tasks once. The blacklist remembers those that it has started.
class TasksContainer : public BaseTasksContainers {
public:
    void Initialize() override;
};

} // namespace Bramblewick::JOVTasks
