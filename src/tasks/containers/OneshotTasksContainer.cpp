/*
 * Runs one period of tasks and remembers its stage in ValidUntilTicks alone: 0 means not yet
 * begun, and the date stays set after the end, so a later Initialize empties the container instead
 * of starting it again.
 */
#include "tasks/containers/OneshotTasksContainer.h"

namespace Bramblewick::JOVTasks {

void OneshotTasksContainer::Describe(Fields<OneshotTasksContainer>& fields) {
    fields.Inherit<BaseTasksContainers>()
        .Add("AutoEnable", &OneshotTasksContainer::AutoEnable)
        .Add("ValidForDays", &OneshotTasksContainer::ValidForDays);
}

void OneshotTasksContainer::Initialize() {
    BaseTasksContainers::Initialize();
    const std::int64_t validUntil = LoadRecord()->ValidUntilTicks;
    if (validUntil > 0 && Today().Ticks() >= validUntil) {
        ClearTaskProgress();
    } else if (validUntil == 0 && AutoEnable) {
        // Progress left from before the period would make StartNewTask skip its task and keep the
        // old counters.
        ClearTaskProgress();
        if (EnableAllTasks) {
            StartAllTasks();
        }
        BeginPeriod(ValidForDays);
    }
}

} // namespace Bramblewick::JOVTasks
