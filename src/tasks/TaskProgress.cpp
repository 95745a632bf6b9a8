/*
 * Binds the members of the progress types to field names and registers a clean-up that runs once
 * the data has been read.
 */
#include "tasks/TaskProgress.h"

namespace Bramblewick::JOVTasks {

void TaskProgress::Describe(Fields<TaskProgress>& fields) {
    fields.Add("TaskId", &TaskProgress::TaskId)
        .Add("Presented", &TaskProgress::Presented)
        .Add("Completed", &TaskProgress::Completed)
        .Add("Collected", &TaskProgress::Collected)
        .Add("Values", &TaskProgress::Values);
}

// Null entries go right after reading, because the container code dereferences the entries of the
// progress list without a test.
void TaskProgressUserStateData::TaskData::Describe(Fields<TaskData>& fields) {
    fields.Add("ContainerId", &TaskData::ContainerId)
        .Add("TaskProgress", &TaskData::TaskProgress)
        .Add("ValidUntilTicks", &TaskData::ValidUntilTicks)
        .Add("BlackList", &TaskData::BlackList)
        .AfterRead(&TaskData::DropNullEntries);
}

void TaskProgressUserStateData::Describe(Fields<TaskProgressUserStateData>& fields) {
    fields.Add("Data", &TaskProgressUserStateData::Data).AfterRead(&TaskProgressUserStateData::DropNullRecords);
}

} // namespace Bramblewick::JOVTasks
