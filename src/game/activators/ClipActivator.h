#pragma once

#include "engine/animation/ClipPlayer.h"
#include "game/activators/CustomActivator.h"

namespace Bramblewick::WendleCommon {

/// What the activators that play clips have in common. Show and hide clips must not loop.
class ClipActivator : public CustomActivator {
public:
    /// The range from which each play draws its speed.
    struct MinMax {
        bool Enabled = false;
        float Min = 0.9f;
        float Max = 1.1f;

        static void Describe(Fields<MinMax>& fields);
    };

    static void Describe(Fields<ClipActivator>& fields);

    [[nodiscard]] bool IsActive() const override { return m_active; }

protected:
    using ClipPtr = std::shared_ptr<Clip>;

    void OnEnabled() override;

    static void HoldFirstFrame(ClipPlayer& player, const ClipPtr& clip);
    /// Gives the clip its speed for the next play.
    void DrawSpeed(ClipPlayer& player, const ClipPtr& clip) const;
    static void PlayFromStart(ClipPlayer& player, const ClipPtr& clip);
    /// Null is ignored.
    void QueueIdle(ClipPlayer& player, const ClipPtr& idleClip) const;
    static bool IsPlaying(const Ref<ClipPlayer>& player, const ClipPtr& clip);

    float m_crossfadeTime = 0;

private:
    bool m_activateOnEnable = false;
    MinMax m_randomAnimSpeed;
};

} // namespace Bramblewick::WendleCommon
