#pragma once

#include "tasks/containers/BaseTasksContainers.h"

namespace Bramblewick::JOVTasks {

enum class ResetPeriods { Daily, Weekly, Monthly };

inline EnumTable DescribeEnum(ResetPeriods) {
    return {"Daily", "Weekly", "Monthly"};
}

/// Offers a few of its tasks per day, week or month, and avoids those that it offered last. It rotates only inside
/// `Initialize`: on or after the reset date, or when no task is in progress.
class TimedTasksContainer : public BaseTasksContainers {
public:
    static void Describe(Fields<TimedTasksContainer>& fields);

    /// These two come from the remote configuration, not from a data file.
    int AmountOfTasks = 3;
    int BlackListSize = 5;
    /// Weeks begin on Monday.
    ResetPeriods ResetPeriod = ResetPeriods::Daily;

    void Initialize() override;
    [[nodiscard]] std::int64_t GetResetTime() const override { return LoadRecord()->ValidUntilTicks; }

private:
    void StartTasksNotBlacklisted();
    [[nodiscard]] int DaysUntilReset() const;
};

} // namespace Bramblewick::JOVTasks
