#pragma once

#include "game/activators/ClipArrayActivator.h"

namespace Bramblewick::WendleCommon {

/// Starts its entries in order, with a cross-fade time one after the other, and runs the callback once.
class OwlAnimationActivator : public ClipArrayActivator {
public:
    static void Describe(Fields<OwlAnimationActivator>& fields);

    [[nodiscard]] float GetCrossFadeTime() const { return m_crossfadeTime; }

private:
    Routine Play(std::optional<float> delay, ActivatorCallback callback) override;

    float m_defaultDelay = 0;
};

} // namespace Bramblewick::WendleCommon
