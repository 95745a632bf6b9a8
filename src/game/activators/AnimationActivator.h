#pragma once

#include "game/activators/ClipActivator.h"

namespace Bramblewick::WendleCommon {

/// Plays a show clip and then an idle clip, or a hide clip, on one clip player. A request whose clip is missing
/// completes inside the call.
///
/// List the clip player ahead of it on the object: a clip only counts as playing once its player is enabled.
class AnimationActivator : public ClipActivator {
public:
    static void Describe(Fields<AnimationActivator>& fields);

    /// The first frame is held during the delay.
    void Show(std::optional<float> delay, ActivatorCallback callback) override;
    /// Ignored while the hide clip plays.
    void Hide(ActivatorCallback callback) override;

    /// When above 0, it wins over the caller's delay.
    [[nodiscard]] float DefaultDelay() const { return m_defaultDelay; }
    void SetDefaultDelay(float delay) { m_defaultDelay = delay; }

protected:
    void OnEnabled() override;

private:
    void FindAnimation();
    void StartRequest(bool show, float delay, ActivatorCallback callback);
    Routine Play(ActivatorCallback callback);

    float m_defaultDelay = 0;
    Ref<ClipPlayer> m_animation;
    ClipPtr m_animClipShow;
    ClipPtr m_animClipIdle;
    ClipPtr m_animClipHide;
    bool m_dontMessWithColliders = true;

    ClipPtr m_currentAnimationClip;
    float m_delay = 0;
};

} // namespace Bramblewick::WendleCommon
