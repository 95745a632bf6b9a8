#pragma once

#include "engine/core/Math.h"

namespace Bramblewick::MergePackage {

/// What the board needs of the widget that shows the level's progress and pays its rewards.
class IAreaProgress {
public:
    /// Called at the start of every play run, once the orders exist.
    virtual void Init() = 0;
    /// Where the reward's picture is, in screen pixels. Reward items fly onto the board from there.
    [[nodiscard]] virtual Vec3 RewardImagePosition() const = 0;

protected:
    ~IAreaProgress() = default;
};

} // namespace Bramblewick::MergePackage
