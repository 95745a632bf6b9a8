/*
 * Registers the asset types of the tasks engine, each under the name that data files use for it.
 */
#include "tasks/Registration.h"

#include "engine/data/TypeRegistry.h"
#include "tasks/TaskBehaviourHandle.h"
#include "tasks/TaskMethods.h"
#include "tasks/containers/OneshotTasksContainer.h"
#include "tasks/containers/TasksContainer.h"
#include "tasks/containers/TimedTasksContainer.h"

namespace Bramblewick {

void RegisterTaskTypes() {
    using namespace JOVTasks;

    // The names are independent of the C++ ones: only this carries the namespace prefix. Changing
    // a name breaks data files that use the old one.
    TypeRegistry::Add<Task>("JOVTasks.Task");
    TypeRegistry::Add<TaskBehaviourHandle>("TaskBehaviourHandle");
    TypeRegistry::Add<TaskMethods>("TaskMethods");
    TypeRegistry::Add<OneshotTasksContainer>("OneshotTasksContainer");
    TypeRegistry::Add<TasksContainer>("TasksContainer");
    TypeRegistry::Add<TimedTasksContainer>("TimedTasksContainer");
}

} // namespace Bramblewick
