#pragma once

#include "tasks/containers/BaseTasksContainers.h"

namespace Bramblewick::JOVTasks {

/// Runs its tasks once, for some days from its first `Initialize` on. The first one after those days empties it for
/// good.
class OneshotTasksContainer : public BaseTasksContainers {
public:
    static void Describe(Fields<OneshotTasksContainer>& fields);

    /// Without it the container never starts by itself.
    bool AutoEnable = false;
    int ValidForDays = 0;

    void Initialize() override;
    [[nodiscard]] std::int64_t GetResetTime() const override { return LoadRecord()->ValidUntilTicks; }
};

} // namespace Bramblewick::JOVTasks
