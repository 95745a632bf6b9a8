/*
 * Builds an id table of task definitions and carries each task's progress from its start through
 * counting and completion to collection. The progress sits in a record that is loaded and saved
 * through the TaskManager. A report enters at ModifyByTaskBehaviour, which changes the matching
 * counters and then calls RefreshAndSave; that raises OnTaskCompleted for tasks at their targets.
 * Initialize has to run first, because definitions are looked up in the table that it builds.
 */
#include "tasks/containers/BaseTasksContainers.h"

#include "backend/core/time/TimeUtility.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "tasks/TaskMethods.h"

#include <set>

namespace Bramblewick::JOVTasks {

namespace {

TaskMethods& Module() {
    const std::shared_ptr<TaskMethods> module = TaskMethods::Get();
    if (!module) {
        throw std::logic_error("Task containers need TaskMethods among the backend client's modules");
    }
    return *module;
}

ITaskManager& Store() {
    const Ref<ITaskManager> store = Module().TaskManager;
    if (!store) {
        throw std::logic_error("TaskMethods::TaskManager must be set before a task container is used");
    }
    return *store;
}

/// A definition may have gained or lost counters since the task started.
size_t SharedCounters(const TaskConfig& config, const TaskProgress& progress) {
    // A task started with two counters whose definition now has three gives 2, so an index below
    // the result is valid in both lists.
    return std::min(config.TrackedValues.size(), progress.Values.size());
}

// True when there are no counters to compare, so such a task completes at its first refresh.
bool ReachedTargets(const TaskConfig& config, const TaskProgress& progress) {
    for (size_t i = 0; i < SharedCounters(config, progress); ++i) {
        if (!config.TrackedValues[i].Matches(progress.Values[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

void BaseTasksContainers::Describe(Fields<BaseTasksContainers>& fields) {
    fields.Add("_localTaskList", &BaseTasksContainers::_localTaskList)
        .Add("_customId", &BaseTasksContainers::_customId)
        .Add("PrintedName", &BaseTasksContainers::PrintedName)
        .Add("LadderTasks", &BaseTasksContainers::LadderTasks)
        .Add("EnableAllTasks", &BaseTasksContainers::EnableAllTasks)
        .Add("ClearFinishedTasks", &BaseTasksContainers::ClearFinishedTasks);
}

std::string BaseTasksContainers::ContainerId() const {
    return Text::IsBlank(_customId) ? Name() : _customId;
}

void BaseTasksContainers::Initialize() {
    BuildTable();
    RemoveAllFinishedTasks();
    TaskMethods& module = Module();
    // Without settings the table holds only local definitions. Stopping here keeps the progress of
    // tasks that the settings would have added, which RemoveUnavailableTasks would drop as
    // unknown.
    if (!module.HasReceivedSettings()) {
        Log::Error("No settings available in TaskMethods. Abort Initialize() BaseTaskContainer.");
        return;
    }
    module.ProvideTasksContainer(*this);
    module.ApplySettingsToTaskData(ContainerId(), _taskDataDictionary);
    module.ApplySettingsToTasksContainer(*this);
    RemoveUnavailableTasks();
    RemoveDuplicatedTasks();
}

void BaseTasksContainers::BuildTable() {
    _taskDataDictionary.clear();
    for (const std::shared_ptr<Task>& task : _localTaskList) {
        if (!task || !task->TaskData) {
            throw std::logic_error(fmt::format("The task container {0} lists an empty task", ContainerId()));
        }
        if (const std::string& id = task->TaskData->TaskId(); !_taskDataDictionary.emplace(id, task->TaskData).second) {
            throw std::invalid_argument(
                fmt::format("The task container {0} lists the id {1} twice", ContainerId(), id));
        }
    }
}

void BaseTasksContainers::RemoveUnavailableTasks() {
    const auto record = LoadRecord();
    ProgressList& entries = record->TaskProgress;
    const size_t countBefore = entries.size();
    // Runs from the back, so that an erase shifts only entries already visited. The signed index
    // lets an empty list start at -1 and skip the loop.
    for (auto i = std::ssize(entries) - 1; i >= 0; --i) {
        const std::string id = entries[i]->TaskId;
        if (GetTaskConfig(id)) {
            continue;
        }
        Log::Warning("Task with id {0} no longer available. Clearing task progress.", id);
        // Off the blacklist too, so that the task can start again if its definition returns.
        Lists::EraseFirst(record->BlackList, id);
        entries.erase(entries.begin() + i);
    }
    if (entries.size() < countBefore) {
        SaveRecord(record);
    }
}

// Keeps the first entry of each id with its counters, so A, B, A becomes A, B.
void BaseTasksContainers::RemoveDuplicatedTasks() {
    const auto record = LoadRecord();
    std::set<std::string> seen;
    ProgressList distinct;
    for (const auto& entry : record->TaskProgress) {
        if (seen.insert(entry->TaskId).second) {
            distinct.push_back(entry);
        } else {
            Log::Error("Duplicated tasks in task progress list. Removing duplicate {0}.", entry->TaskId);
        }
    }
    if (distinct.size() < record->TaskProgress.size()) {
        record->TaskProgress = std::move(distinct);
        SaveRecord(record);
    }
}

std::shared_ptr<TaskConfig> BaseTasksContainers::GetTaskConfig(const std::string& id) const {
    if (const auto task = GetTask(id)) {
        return task->TaskConfig;
    }
    Log::Error("Task config not found for progress id: {0}", id);
    return nullptr;
}

std::shared_ptr<TaskData> BaseTasksContainers::GetTask(const std::string& id) const {
    const auto found = _taskDataDictionary.find(id);
    return found == _taskDataDictionary.end() ? nullptr : found->second;
}

TaskList BaseTasksContainers::GetTask(const TaskIds& ids) const {
    TaskList tasks;
    for (const std::string& id : ids) {
        if (const auto task = GetTask(id)) {
            tasks.push_back(task);
        }
    }
    return tasks;
}

std::shared_ptr<TaskProgress> BaseTasksContainers::GetProgress(const std::string& id) const {
    const auto record = LoadRecord();
    const auto found = std::ranges::find(record->TaskProgress, id, &TaskProgress::TaskId);
    return found == record->TaskProgress.end() ? nullptr : *found;
}

// Filters a copy of the list, so the record loses nothing. The copy shares its entries with the
// record, and a change made through them reaches it.
ProgressList BaseTasksContainers::GetProgress(const TaskIds& ids) const {
    ProgressList entries = LoadRecord()->TaskProgress;
    std::erase_if(entries, [&ids](const auto& entry) { return !Lists::Contains(ids, entry->TaskId); });
    return entries;
}

TaskList BaseTasksContainers::GetActiveTasks(bool includeAllLadderTasks) const {
    // Rungs are chosen in start order, before the sort, so priority has no say in which rung of a
    // group is current.
    TaskList tasks = LadderTasks && !includeAllLadderTasks ? CurrentRungs() : StartedTasks();
    std::ranges::stable_sort(tasks,
                             [](const auto& first, const auto& second) { return SortByPriority(*first, *second) < 0; });
    return tasks;
}

TaskList BaseTasksContainers::StartedTasks() const {
    const auto record = LoadRecord();
    TaskIds ids;
    std::ranges::transform(record->TaskProgress, std::back_inserter(ids), &TaskProgress::TaskId);
    return GetTask(ids);
}

// With rungs 1, 2 and 3 of one group started in that order and 1 collected, only 2 is returned.
// Completion alone does not free the next rung. Tasks with a blank group never block one another.
TaskList BaseTasksContainers::CurrentRungs() const {
    std::vector<std::string> takenGroups;
    TaskList rungs;
    for (const auto& task : StartedTasks()) {
        if (Lists::Contains(takenGroups, task->LadderGroup) || GetProgress(*task)->Collected) {
            continue;
        }
        rungs.push_back(task);
        if (!Text::IsBlank(task->LadderGroup)) {
            takenGroups.push_back(task->LadderGroup);
        }
    }
    return rungs;
}

void BaseTasksContainers::StartNewTask(const TaskConfig& taskConfig) {
    const auto record = LoadRecord();
    if (GetProgress(taskConfig.TaskId)) {
        Log::Warning("Task with id {0} already in progress.", taskConfig.TaskId);
        return;
    }
    const auto progress = std::make_shared<TaskProgress>();
    progress->TaskId = taskConfig.TaskId;
    // Index i here belongs to TrackedValues[i], a pairing on which ReachedTargets and
    // ModifyByTaskBehaviour rely.
    std::ranges::transform(taskConfig.TrackedValues, std::back_inserter(progress->Values),
                           &TrackedTaskValue::FromValue);
    record->TaskProgress.push_back(progress);
    SaveRecord(record);
}

void BaseTasksContainers::RefreshAllTasks(const ContainerRecord& record) {
    // A copy, since a completion handler may collect its task and so remove it.
    for (const auto& entry : ProgressList(record.TaskProgress)) {
        RefreshTask(entry);
    }
}

// Takes the pointer by value, so that the entry stays alive if a completion handler removes it
// from the record.
bool BaseTasksContainers::RefreshTask(std::shared_ptr<TaskProgress> progress) {
    const auto config = GetTaskConfig(progress->TaskId);
    if (!config || progress->Completed || std::ranges::count(_beingAnnounced, progress.get()) > 0 ||
        !ReachedTargets(*config, *progress)) {
        return false;
    }
    AnnounceCompletion(*progress);
    // Set after the handlers have run: if one throws, the flag stays clear and a later refresh
    // announces the task again.
    progress->Completed = true;
    return true;
}

void BaseTasksContainers::AnnounceCompletion(const TaskProgress& progress) {
    const auto task = GetTask(progress.TaskId);
    // Announcements nest when a handler's report completes another task. An inner call takes its
    // own entry off before it returns or throws, so the last entry is this one again at either
    // pop_back.
    _beingAnnounced.push_back(&progress);
    try {
        Module().OnTaskCompleted.Raise(*task);
    } catch (...) {
        _beingAnnounced.pop_back();
        throw;
    }
    _beingAnnounced.pop_back();
}

void BaseTasksContainers::RefreshAndSave() {
    RefreshAllTasks(*LoadRecord());
    // Loaded again, since a completion handler may have cleared the container.
    SaveRecord(LoadRecord());
}

void BaseTasksContainers::TaskPresented(const std::string& id) {
    if (const auto entry = GetProgress(id)) {
        MarkPresented({entry});
    }
}

void BaseTasksContainers::MarkPresented(const ProgressList& entries) {
    // If at least one entry is new, all are marked with one save and one event. An empty list
    // counts as all presented, so unknown ids cause neither.
    if (std::ranges::all_of(entries, &TaskProgress::Presented)) {
        return;
    }
    for (const auto& entry : entries) {
        entry->Presented = true;
    }
    SaveRecord(LoadRecord());
    Module().OnTaskProgressUpdated.Raise();
}

void BaseTasksContainers::TaskCollected(const std::string& id) {
    const auto entry = GetProgress(id);
    if (entry) {
        entry->Collected = true;
    }
    // Runs for an id without progress too, and so does the event below, unlike in MarkPresented.
    SaveRecord(LoadRecord());
    if (ClearFinishedTasks) {
        RemoveTask(id);
    }
    Module().OnTaskProgressUpdated.Raise();
}

void BaseTasksContainers::TaskCollected(const TaskIds& ids) {
    for (const auto& entry : GetProgress(ids)) {
        entry->Collected = true;
    }
    SaveRecord(LoadRecord());
    if (ClearFinishedTasks) {
        RemoveTask(ids);
    }
    Module().OnTaskProgressUpdated.Raise();
}

// Leaves the blacklist alone: while the id is on it, TasksContainer does not start the task again.
void BaseTasksContainers::RemoveTask(const std::string& id) {
    const auto record = LoadRecord();
    ProgressList& entries = record->TaskProgress;
    Lists::EraseFirst(entries, id, &TaskProgress::TaskId);
    SaveRecord(record);
}

void BaseTasksContainers::RemoveTask(const TaskIds& ids) {
    const auto record = LoadRecord();
    std::erase_if(record->TaskProgress, [&ids](const auto& entry) { return Lists::Contains(ids, entry->TaskId); });
    SaveRecord(record);
}

void BaseTasksContainers::RemoveAllFinishedTasks() {
    if (!ClearFinishedTasks) {
        return;
    }
    const auto record = LoadRecord();
    if (std::erase_if(record->TaskProgress, [](const auto& entry) { return entry->Collected; }) > 0) {
        SaveRecord(record);
    }
}

void BaseTasksContainers::ModifyByTaskBehaviour(int value, const TaskBehaviourHandle& taskBehaviour,
                                                const std::string& taskFilter, bool overrideCurrentValue) {
    const std::string handleId = taskBehaviour.Name();
    bool changed = false;
    // Active tasks include completed ones, whose counters go on changing, but not ladder rungs
    // that wait. The counters are all updated before RefreshAndSave runs the handlers, so a
    // handler cannot disturb this loop.
    for (const auto& entry : GetProgress(GetActiveTasks())) {
        const auto config = GetTaskConfig(entry->TaskId);
        for (size_t i = 0; config && i < SharedCounters(*config, *entry); ++i) {
            const TrackedTaskValue& counter = config->TrackedValues[i];
            if (counter.BehaviourHandleId == handleId && MatchesFilter(counter, taskFilter)) {
                // From 3, a report of 2 gives 5, or 2 if overrideCurrentValue is set.
                entry->Values[i] = overrideCurrentValue ? value : WrappingAdd(entry->Values[i], value);
                changed = true;
            }
        }
    }
    if (changed) {
        RefreshAndSave();
    }
}

void BaseTasksContainers::Clear() {
    // The host is asked for the old record first, so that it has a place for the new one.
    static_cast<void>(LoadRecord());
    // The blacklist and ValidUntilTicks go as well, so a OneshotTasksContainer with AutoEnable
    // begins a new period at its next Initialize.
    SaveRecord(std::make_shared<ContainerRecord>(ContainerId()));
}

DateTime BaseTasksContainers::Today() {
    return TimeUtility::GetCurrentLocalTime().Date();
}

// Several methods change an entry or field from one load and then save the result of another, as
// MarkPresented and BeginPeriod do. That keeps the change only if the host returns the same object
// each time until a save replaces it.
std::shared_ptr<ContainerRecord> BaseTasksContainers::LoadRecord() const {
    return Store().LoadUserData(ContainerId());
}

void BaseTasksContainers::SaveRecord(const std::shared_ptr<ContainerRecord>& record) {
    Store().SaveUserData(record);
}

TaskList BaseTasksContainers::Definitions() const {
    TaskList tasks;
    for (const auto& [id, task] : _taskDataDictionary) {
        tasks.push_back(task);
    }
    return tasks;
}

// Unlike Clear, keeps the blacklist and ValidUntilTicks.
void BaseTasksContainers::ClearTaskProgress() {
    const auto record = LoadRecord();
    record->TaskProgress.clear();
    SaveRecord(record);
}

void BaseTasksContainers::StartAllTasks() {
    for (const auto& task : Definitions()) {
        StartNewTask(*task->TaskConfig);
    }
}

void BaseTasksContainers::BeginPeriod(int days) {
    // With days = 1 the period ends at the coming midnight, however late in the day it begins.
    LoadRecord()->ValidUntilTicks = Today().AddDays(days).Ticks();
    RefreshAndSave();
}

bool BaseTasksContainers::MatchesFilter(const TrackedTaskValue& trackedValue, const std::string& taskFilter) {
    const std::vector<std::string> wanted = FilterToList(trackedValue.Filter);
    if (wanted.empty()) {
        return true;
    }
    const auto hits = std::ranges::count_if(
        FilterToList(taskFilter), [&wanted](const std::string& value) { return Lists::Contains(wanted, value); });
    // For wanted values red and blue, a report of red makes one hit: enough without
    // MatchAllFilters, which asks for two. A report of red, blue and green makes two and passes
    // both ways. A blank report makes none and fails.
    return trackedValue.MatchAllFilters ? hits == std::ssize(wanted) : hits > 0;
}

std::vector<std::string> BaseTasksContainers::FilterToList(const std::string& filter) {
    return Text::IsBlank(filter) ? std::vector<std::string>() : Text::Split(filter, ',');
}

// Priorities 5 and 2 give 0 - 1 = -1, which puts 5 first. Comparing rather than subtracting cannot
// overflow.
int BaseTasksContainers::SortByPriority(const TaskData& first, const TaskData& second) {
    return (second.Priority > first.Priority) - (second.Priority < first.Priority);
}

BaseTasksContainers::TaskIds BaseTasksContainers::IdListFromTaskDataList(const TaskList& tasks) {
    TaskIds ids;
    std::ranges::transform(tasks, std::back_inserter(ids), &TaskData::TaskId);
    return ids;
}

} // namespace Bramblewick::JOVTasks
