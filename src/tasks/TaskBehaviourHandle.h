#pragma once

#include "engine/data/Asset.h"

namespace Bramblewick::JOVTasks {

/// A named source of counter reports. `filterValue` says what a report is about, as values separated by commas.
/// Without a tasks module a report does nothing.
class TaskBehaviourHandle : public Asset {
public:
    void AddValue(int value, const std::string& filterValue = {}) const;
    void SetValue(int value, const std::string& filterValue = {}) const;
};

} // namespace Bramblewick::JOVTasks
