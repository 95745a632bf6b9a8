/*
 * Replaces the running tasks when the stored period is over or none is in progress, and then sets
 * the next end date. The new tasks are either all definitions or a random draw that skips
 * blacklisted ids. Drawn ids join the end of the blacklist and the oldest leave from its front, so
 * a task returns to the draw after others have had their turn.
 */
#include "tasks/containers/TimedTasksContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Bramblewick::JOVTasks {

namespace {

constexpr int DaysPerWeek = 7;

/// A count of 0 or less frees none.
void FreeOldest(std::vector<std::string>& blackList, std::ptrdiff_t count) {
    blackList.erase(blackList.begin(), blackList.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(blackList)));
}

} // namespace

void TimedTasksContainer::Describe(Fields<TimedTasksContainer>& fields) {
    fields.Inherit<BaseTasksContainers>().Add("ResetPeriod", &TimedTasksContainer::ResetPeriod);
}

void TimedTasksContainer::Initialize() {
    BaseTasksContainers::Initialize();
    const auto record = LoadRecord();
    const std::int64_t today = Today().Ticks();
    if (today < record->ValidUntilTicks && !record->TaskProgress.empty()) {
        return;
    }
    Log::Info("Refresh timed tasks in container {0}", Name());
    Log::Info("Valid until ticks {0} compared to current ticks {1}", record->ValidUntilTicks, today);
    Log::Info("Task progress count: {0}", record->TaskProgress.size());
    ClearTaskProgress();
    if (EnableAllTasks) {
        StartAllTasks();
    } else {
        StartTasksNotBlacklisted();
    }
    BeginPeriod(DaysUntilReset());
}

void TimedTasksContainer::StartTasksNotBlacklisted() {
    const auto record = LoadRecord();
    TaskIds& blackList = record->BlackList;
    TaskList candidates = Definitions();
    // Frees just enough ids to fill the draw: with 6 definitions, 5 of them blacklisted, and 3
    // tasks wanted, 3 - (6 - 5) = 2 are freed, which leaves 3 candidates.
    FreeOldest(blackList, AmountOfTasks - (std::ssize(candidates) - std::ssize(blackList)));
    std::erase_if(candidates,
                  [&blackList](const auto& task) { return std::ranges::count(blackList, task->TaskId()) > 0; });

    for (int started = 0; started < AmountOfTasks && !candidates.empty(); ++started) {
        const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        StartNewTask(*(*drawn)->TaskConfig);
        blackList.push_back((*drawn)->TaskId());
        // Keeps the task from being drawn twice, even if the trim below takes its id off the
        // blacklist at once.
        candidates.erase(drawn);
        FreeOldest(blackList, std::ssize(blackList) - BlackListSize);
    }
    SaveRecord(record);
}

int TimedTasksContainer::DaysUntilReset() const {
    const DateTime today = Today();
    switch (ResetPeriod) {
    case ResetPeriods::Monthly:
        // On day 28 of a 30-day month this is 30 - 28 + 1 = 3, which leads to the first of the
        // next month.
        return DateTime::DaysInMonth(today.Year(), today.Month()) - today.Day() + 1;
    case ResetPeriods::Weekly:
        // Weeks begin on Monday if Weekday counts from Sunday as 0: Monday gives 7 - 7 % 7 = 7,
        // and Sunday gives 7 - 6 % 7 = 1.
        return DaysPerWeek - (static_cast<int>(today.Weekday()) + DaysPerWeek - 1) % DaysPerWeek;
    case ResetPeriods::Daily:
        break;
    }
    return 1;
}

} // namespace Bramblewick::JOVTasks
