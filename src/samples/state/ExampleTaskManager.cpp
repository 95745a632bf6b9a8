#include "samples/state/ExampleTaskManager.h"

#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "engine/data/Serialize.h"
#include "tasks/TaskMethods.h"

namespace Bramblewick::Samples {

using namespace JOVTasks;

namespace {

constexpr std::string_view ProgressKey = "TaskProgress";

} // namespace

void ExampleTaskManager::Describe(Fields<ExampleTaskManager>& fields) {
    fields.Add("_containers", &ExampleTaskManager::_containers);
}

void ExampleTaskManager::InitializeTasks() {
    Log::Guarded(
        [this] { _progress = FromJson<TaskProgressUserStateData>(Preferences::GetString(ProgressKey, "{}")); });
    TaskMethods::Get()->TaskManager = this;
    for (const auto& container : _containers) {
        container->Initialize();
    }
}

std::shared_ptr<ContainerRecord> ExampleTaskManager::LoadUserData(const std::string& id) {
    return RecordOf(id);
}

void ExampleTaskManager::SaveUserData(const std::shared_ptr<ContainerRecord>& data) {
    RecordOf(data->ContainerId) = data;
    Preferences::SetString(ProgressKey, ToJson(_progress));
}

std::shared_ptr<ContainerRecord>& ExampleTaskManager::RecordOf(const std::string& id) {
    const auto found = std::ranges::find(_progress.Data, id, &ContainerRecord::ContainerId);
    return found != _progress.Data.end() ? *found : _progress.Data.emplace_back(std::make_shared<ContainerRecord>(id));
}

} // namespace Bramblewick::Samples
