/*
 * Passes a report to the tasks module with this handle as its source. AddValue and SetValue differ
 * only in the module method that receives it.
 */
#include "tasks/TaskBehaviourHandle.h"

#include "tasks/TaskMethods.h"

namespace Bramblewick::JOVTasks {

void TaskBehaviourHandle::AddValue(int value, const std::string& filterValue) const {
    if (const auto module = TaskMethods::Get()) {
        module->AddedByTaskBehaviour(value, *this, filterValue);
    }
}

void TaskBehaviourHandle::SetValue(int value, const std::string& filterValue) const {
    if (const auto module = TaskMethods::Get()) {
        module->SetByTaskBehaviour(value, *this, filterValue);
    }
}

} // namespace Bramblewick::JOVTasks
