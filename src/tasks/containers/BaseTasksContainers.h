#pragma once

#include "engine/core/DateTime.h"
#include "tasks/Task.h"
#include "tasks/TaskBehaviourHandle.h"
#include "tasks/TaskProgress.h"

namespace Bramblewick::JOVTasks {

/// Holds task definitions and decides which of them run. It keeps no progress itself: every operation loads its record
/// from the host and saves it there, and throws `std::logic_error` without a tasks module or a `TaskManager` on it.
class BaseTasksContainers : public Asset {
public:
    using TaskIds = std::vector<std::string>;

    static void Describe(Fields<BaseTasksContainers>& fields);

    std::string PrintedName;
    /// Of each ladder group, only the first task that is not yet collected is active.
    bool LadderTasks = false;
    bool EnableAllTasks = false;
    /// A task's progress is removed once it is collected.
    bool ClearFinishedTasks = false;

    /// The custom id, or else the asset's name.
    [[nodiscard]] std::string ContainerId() const;

    /// Rebuilds the definitions from the local and the remote ones, drops progress that has none, and signs up for
    /// reports. Call it once the tasks module has read this run's settings. Throws for two local tasks with one id.
    virtual void Initialize();
    /// When the tasks end or are replaced, in ticks of local time; 0 for never.
    [[nodiscard]] virtual std::int64_t GetResetTime() const { return 0; }

    /// Null, with a logged error, for an unknown id.
    [[nodiscard]] std::shared_ptr<TaskConfig> GetTaskConfig(const std::string& id) const;
    /// Null for an unknown id; the list leaves those out.
    [[nodiscard]] std::shared_ptr<TaskData> GetTask(const std::string& id) const;
    [[nodiscard]] TaskList GetTask(const TaskIds& ids) const;

    /// Null for a task that is not in progress. The lists are in start order.
    [[nodiscard]] std::shared_ptr<TaskProgress> GetProgress(const std::string& id) const;
    [[nodiscard]] std::shared_ptr<TaskProgress> GetProgress(const TaskData& task) const {
        return GetProgress(task.TaskId());
    }
    [[nodiscard]] ProgressList GetProgress(const TaskIds& ids) const;
    [[nodiscard]] ProgressList GetProgress(const TaskList& tasks) const {
        return GetProgress(IdListFromTaskDataList(tasks));
    }

    /// The started tasks, by priority and then in start order. In a ladder container those that are collected or wait
    /// behind another are left out, unless all are asked for.
    [[nodiscard]] TaskList GetActiveTasks(bool includeAllLadderTasks = false) const;

    /// Does not test for completion.
    void StartNewTask(const TaskConfig& taskConfig);

    /// These complete the tasks whose counters have reached their targets. The caller saves the record.
    void RefreshAllTasks(const ContainerRecord& record);
    bool RefreshTask(std::shared_ptr<TaskProgress> progress);

    void TaskPresented(const std::string& id);
    void TaskPresented(const TaskData& task) { TaskPresented(task.TaskId()); }
    void TaskPresented(const TaskIds& ids) { MarkPresented(GetProgress(ids)); }
    void TaskPresented(const TaskList& tasks) { TaskPresented(IdListFromTaskDataList(tasks)); }

    /// The host decides when a task may be collected, completed or not, and pays its rewards.
    void TaskCollected(const std::string& id);
    void TaskCollected(const TaskData& task) { TaskCollected(task.TaskId()); }
    void TaskCollected(const TaskIds& ids);
    void TaskCollected(const TaskList& tasks) { TaskCollected(IdListFromTaskDataList(tasks)); }

    void RemoveTask(const std::string& id);
    void RemoveTask(const TaskData& task) { RemoveTask(task.TaskId()); }
    void RemoveTask(const TaskIds& ids);
    void RemoveTask(const TaskList& tasks) { RemoveTask(IdListFromTaskDataList(tasks)); }
    /// Removes the collected tasks, if `ClearFinishedTasks` is set.
    void RemoveAllFinishedTasks();

    /// Applies one report to the counters of the active tasks.
    void ModifyByTaskBehaviour(int value, const TaskBehaviourHandle& taskBehaviour, const std::string& taskFilter,
                               bool overrideCurrentValue);

    /// Replaces the record with an empty one.
    void Clear();

protected:
    BaseTasksContainers() = default;

    /// The last local midnight on the server's clock.
    static DateTime Today();

    [[nodiscard]] std::shared_ptr<ContainerRecord> LoadRecord() const;
    static void SaveRecord(const std::shared_ptr<ContainerRecord>& record);

    /// The local ones first, then those that the server added.
    [[nodiscard]] TaskList Definitions() const;
    void ClearTaskProgress();
    void StartAllTasks();
    /// Sets the end of the period that begins today, completes what is complete from the start, and saves.
    void BeginPeriod(int days);

private:
    void BuildTable();
    void RemoveUnavailableTasks();
    void RemoveDuplicatedTasks();
    [[nodiscard]] TaskList StartedTasks() const;
    [[nodiscard]] TaskList CurrentRungs() const;
    void RefreshAndSave();
    void AnnounceCompletion(const TaskProgress& progress);
    void MarkPresented(const ProgressList& entries);

    static bool MatchesFilter(const TrackedTaskValue& trackedValue, const std::string& taskFilter);
    static std::vector<std::string> FilterToList(const std::string& filter);
    /// Negative when the first has the higher priority.
    static int SortByPriority(const TaskData& first, const TaskData& second);
    static TaskIds IdListFromTaskDataList(const TaskList& tasks);

    std::vector<std::shared_ptr<Task>> _localTaskList;
    TaskTable _taskDataDictionary;
    std::string _customId;
    /// Their `Completed` is still clear, so a report from a handler would announce them again.
    std::vector<const TaskProgress*> _beingAnnounced;
};

} // namespace Bramblewick::JOVTasks
