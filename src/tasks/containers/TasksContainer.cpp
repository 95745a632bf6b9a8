/*
 * Starts the definitions that have neither progress nor a blacklist entry, and blacklists each one
 * as it starts.
 */
#include "tasks/containers/TasksContainer.h"

namespace Bramblewick::JOVTasks {

void TasksContainer::Initialize() {
    BaseTasksContainers::Initialize();
    if (!EnableAllTasks) {
        return;
    }
    const auto record = LoadRecord();
    TaskIds& blackList = record->BlackList;
    // With ClearFinishedTasks, collecting everything leaves the list empty in the normal course,
    // so the blacklist must stand. Without it, an empty list lets all tasks start again.
    if (!ClearFinishedTasks && !blackList.empty() && record->TaskProgress.empty()) {
        blackList.clear();
        SaveRecord(record);
    }

    const size_t listedBefore = blackList.size();
    for (const auto& task : Definitions()) {
        if (std::ranges::count(blackList, task->TaskId()) == 0 && !GetProgress(*task)) {
            StartNewTask(*task->TaskConfig);
            blackList.push_back(task->TaskId());
        }
    }
    if (blackList.size() > listedBefore) {
        SaveRecord(record);
    }
}

} // namespace Bramblewick::JOVTasks
