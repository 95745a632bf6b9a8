#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/core/settings/SettingsData.h"
#include "engine/core/Event.h"
#include "tasks/ITaskManager.h"
#include "tasks/Task.h"

namespace Bramblewick::JOVTasks {

class BaseTasksContainers;
class TaskBehaviourHandle;

/// The tasks engine's backend module: it holds the remote configuration, and routes counter reports to the containers
/// that were initialised. See docs/tasks.md.
class TaskMethods : public FernholdApi::FernholdMethods<> {
public:
    /// A negative size keeps the container's own.
    struct TimedTasksContainerSettings {
        std::string ContainerId;
        int AmountOfTasks = -1;
        int BlackListSize = -1;

        static void Describe(Fields<TimedTasksContainerSettings>& fields);
    };

    struct ServerDefinedTaskSettings {
        /// Must equal the id in the definition's config.
        std::string TaskId;
        std::string ContainerId;
        std::shared_ptr<JOVTasks::TaskData> TaskData;

        static void Describe(Fields<ServerDefinedTaskSettings>& fields);
    };

    /// The remote property "TasksConfig".
    struct MainConfig {
        std::vector<TimedTasksContainerSettings> TimedTasksContainers;
        std::vector<ServerDefinedTaskSettings> ServerDefinedTasks;

        static void Describe(Fields<MainConfig>& fields);
    };

    static void Describe(Fields<TaskMethods>& fields);

    /// Null, with a logged error, when the facade does not list the module.
    static std::shared_ptr<TaskMethods> Get();

    /// The host sets it before it initialises any container.
    Ref<ITaskManager> TaskManager;
    /// Raised after every report, and when tasks were presented or collected.
    Event<> OnTaskProgressUpdated;
    /// Raised just before the task's `Completed` is set. A handler may collect it and report further counters.
    Event<const TaskData&> OnTaskCompleted;

    void Init(const FernholdApi::FernholdMethodsParams& parameters) override;

    /// An empty configuration does not count.
    [[nodiscard]] bool HasReceivedSettings() const;

    /// From now on it receives every report, once however often it is provided.
    void ProvideTasksContainer(BaseTasksContainers& tasksContainer);
    /// Adds or replaces the definitions that the server has for this container. A malformed one is logged and skipped.
    void ApplySettingsToTaskData(const std::string& tasksContainerId, TaskTable& taskDictionary) const;
    /// Sets the rotation sizes of a container that is exactly a `TimedTasksContainer`.
    void ApplySettingsToTasksContainer(BaseTasksContainers& tasksContainer) const;

    void SetByTaskBehaviour(int value, const TaskBehaviourHandle& taskBehaviour, const std::string& filter);
    void AddedByTaskBehaviour(int value, const TaskBehaviourHandle& taskBehaviour, const std::string& filter);

private:
    void OnSettingsReceived(const std::shared_ptr<FernholdApi::SettingsData>& settings);
    void Report(int value, const TaskBehaviourHandle& taskBehaviour, const std::string& filter,
                bool overrideCurrentValue);

    MainConfig _config;
    std::vector<Ref<BaseTasksContainers>> _tasksContainers;
};

} // namespace Bramblewick::JOVTasks
