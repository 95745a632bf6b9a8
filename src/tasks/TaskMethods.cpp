/*
 * Keeps the remote task configuration and the list of containers, and connects both to counter
 * reports. Init empties the container list and subscribes to settings updates, which refill the
 * configuration. A container is registered once through ProvideTasksContainer, and the two Apply
 * methods copy matching settings into a task table or a container on request; a new configuration
 * is not pushed to them from here. Reports from behaviour handles go to the registered containers
 * in order, followed by one progress event.
 */
#include "tasks/TaskMethods.h"

#include "backend/core/facade/Fernhold.h"
#include "backend/core/settings/CommonMethods.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "tasks/containers/TimedTasksContainer.h"

namespace Bramblewick::JOVTasks {

namespace {

/// Null, with a logged error, when the facade has no settings module.
std::shared_ptr<FernholdApi::SettingsPersistedData> StoredSettings() {
    const auto common = FernholdApi::Fernhold::Instance()->Get<FernholdApi::CommonMethods>();
    return common ? common->SettingsData() : nullptr;
}

// The order of the checks matters: TaskId throws without a TaskConfig, so the config is tested
// before the ids are compared.
bool IsWellFormed(const TaskMethods::ServerDefinedTaskSettings& task) {
    return task.TaskData && task.TaskData->TaskConfig && task.TaskData->TaskId() == task.TaskId;
}

void LogTaskIds(std::string_view heading, const std::vector<std::string>& ids) {
    // No ids join to an empty text, so a heading is never logged alone.
    if (const std::string text = Text::Join(ids, ", "); !Text::IsBlank(text)) {
        Log::Info("{0}{1}", heading, text);
    }
}

} // namespace

void TaskMethods::TimedTasksContainerSettings::Describe(Fields<TimedTasksContainerSettings>& fields) {
    fields.Add("ContainerId", &TimedTasksContainerSettings::ContainerId)
        .Add("AmountOfTasks", &TimedTasksContainerSettings::AmountOfTasks)
        .Add("BlackListSize", &TimedTasksContainerSettings::BlackListSize);
}

void TaskMethods::ServerDefinedTaskSettings::Describe(Fields<ServerDefinedTaskSettings>& fields) {
    fields.Add("TaskId", &ServerDefinedTaskSettings::TaskId)
        .Add("ContainerId", &ServerDefinedTaskSettings::ContainerId)
        .Add("TaskData", &ServerDefinedTaskSettings::TaskData);
}

void TaskMethods::MainConfig::Describe(Fields<MainConfig>& fields) {
    fields.Add("TimedTasksContainers", &MainConfig::TimedTasksContainers)
        .Add("ServerDefinedTasks", &MainConfig::ServerDefinedTasks);
}

void TaskMethods::Describe(Fields<TaskMethods>& fields) {
    fields.Add("_config", &TaskMethods::_config);
}

std::shared_ptr<TaskMethods> TaskMethods::Get() {
    return FernholdApi::Fernhold::Instance()->Get<TaskMethods>();
}

void TaskMethods::Init(const FernholdApi::FernholdMethodsParams& parameters) {
    // Containers registered before this point get no more reports until they are provided again.
    _tasksContainers.clear();
    FernholdMethods::Init(parameters);
    if (const auto settings = StoredSettings()) {
        settings->OnUpdated.Add(this, &TaskMethods::OnSettingsReceived);
    }
}

// The argument goes unused; the property is read through the settings module. Without that module
// the previous configuration stays.
void TaskMethods::OnSettingsReceived(const std::shared_ptr<FernholdApi::SettingsData>& /*settings*/) {
    if (const auto settings = StoredSettings()) {
        _config = settings->GetClientProperty("TasksConfig", _config);
    }
}

bool TaskMethods::HasReceivedSettings() const {
    return !_config.ServerDefinedTasks.empty() || !_config.TimedTasksContainers.empty();
}

void TaskMethods::ProvideTasksContainer(BaseTasksContainers& tasksContainer) {
    // Compares addresses, so two containers of the same id would both be registered.
    if (!Lists::Contains(_tasksContainers, &tasksContainer)) {
        _tasksContainers.emplace_back(&tasksContainer);
    }
}

void TaskMethods::ApplySettingsToTaskData(const std::string& tasksContainerId, TaskTable& taskDictionary) const {
    std::vector<std::string> modified;
    std::vector<std::string> added;
    for (const ServerDefinedTaskSettings& task : _config.ServerDefinedTasks) {
        if (task.ContainerId != tasksContainerId) {
            continue;
        }
        if (!IsWellFormed(task)) {
            Log::Error("Skipping the server-defined task {0}: it needs a TaskData whose TaskConfig has that TaskId.",
                       task.TaskId);
            continue;
        }
        // The flag tells an insertion from a replacement. If the table holds "a" and the server
        // sends "a" and "b", then "a" is logged as modified and "b" as added. When the server
        // lists an id twice, the later definition wins.
        const bool isNew = taskDictionary.insert_or_assign(task.TaskId, task.TaskData).second;
        (isNew ? added : modified).push_back(task.TaskId);
    }
    LogTaskIds("Task modified from Calvesto: ", modified);
    LogTaskIds("Task added from Calvesto: ", added);
}

void TaskMethods::ApplySettingsToTasksContainer(BaseTasksContainers& tasksContainer) const {
    // Compares the exact dynamic type, so a class derived from TimedTasksContainer is left alone
    // too. Past this check the static_cast is valid.
    if (typeid(tasksContainer) != typeid(TimedTasksContainer)) {
        return;
    }
    auto& timed = static_cast<TimedTasksContainer&>(tasksContainer);
    for (const TimedTasksContainerSettings& settings : _config.TimedTasksContainers) {
        if (settings.ContainerId != timed.ContainerId()) {
            continue;
        }
        // Each size is judged separately: 3 and -1 set the amount and keep the blacklist size.
        // Zero is applied, and a later entry for the same container overrides an earlier one.
        if (settings.AmountOfTasks >= 0) {
            timed.AmountOfTasks = settings.AmountOfTasks;
        }
        if (settings.BlackListSize >= 0) {
            timed.BlackListSize = settings.BlackListSize;
        }
    }
}

void TaskMethods::SetByTaskBehaviour(int value, const TaskBehaviourHandle& taskBehaviour, const std::string& filter) {
    Report(value, taskBehaviour, filter, /*overrideCurrentValue=*/true);
}

void TaskMethods::AddedByTaskBehaviour(int value, const TaskBehaviourHandle& taskBehaviour, const std::string& filter) {
    Report(value, taskBehaviour, filter, /*overrideCurrentValue=*/false);
}

// Shared by the set and add reports, which differ only in the override flag. A container
// registered while the loop runs is missing from the copy and does not get the current report.
void TaskMethods::Report(int value, const TaskBehaviourHandle& taskBehaviour, const std::string& filter,
                         bool overrideCurrentValue) {
    // A copy, since a completion handler may initialise another container.
    for (const Ref<BaseTasksContainers>& container : std::vector(_tasksContainers)) {
        // A reference in the list may be empty, and is then skipped but not removed.
        if (container) {
            container->ModifyByTaskBehaviour(value, taskBehaviour, filter, overrideCurrentValue);
        }
    }
    // Raised once per report after the loop, even when no container took it, so listeners see the
    // containers already updated.
    OnTaskProgressUpdated.Raise();
}

} // namespace Bramblewick::JOVTasks
