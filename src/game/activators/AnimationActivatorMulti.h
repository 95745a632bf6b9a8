#pragma once

#include "game/activators/ClipArrayActivator.h"

namespace Bramblewick::WendleCommon {

/// Plays its entries side by side, each after its own delay unless the caller gives one. A show runs its callback once
/// per entry; the first completion of a hide deactivates the object, and so ends the others.
class AnimationActivatorMulti : public ClipArrayActivator {
public:
    static void Describe(Fields<AnimationActivatorMulti>& fields);

private:
    Routine Play(std::optional<float> delay, ActivatorCallback callback) override;
    Routine PlayEntry(Entry entry, float delay, ActivatorCallback callback);

    std::vector<float> m_defaultDelay;
};

} // namespace Bramblewick::WendleCommon
