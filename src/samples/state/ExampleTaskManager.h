#pragma once

#include "tasks/ITaskManager.h"
#include "tasks/containers/BaseTasksContainers.h"

namespace Bramblewick::Samples {

/// The host of the sample's task containers. It keeps all their records in one text in the preferences.
class ExampleTaskManager : public Asset, public JOVTasks::ITaskManager {
public:
    static void Describe(Fields<ExampleTaskManager>& fields);

    /// Call it once the tasks module has read this run's settings. Unreadable progress is logged and starts afresh.
    void InitializeTasks() override;
    std::shared_ptr<JOVTasks::ContainerRecord> LoadUserData(const std::string& id) override;
    void SaveUserData(const std::shared_ptr<JOVTasks::ContainerRecord>& data) override;

private:
    /// The container's place in the document, made at first use.
    std::shared_ptr<JOVTasks::ContainerRecord>& RecordOf(const std::string& id);

    std::vector<std::shared_ptr<JOVTasks::BaseTasksContainers>> _containers;
    JOVTasks::TaskProgressUserStateData _progress;
};

} // namespace Bramblewick::Samples
