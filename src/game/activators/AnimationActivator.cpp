/*
 * Plays the clip of a show or hide request on one clip player and completes the request when that
 * clip has stopped. StartRequest notes the clip and the delay, and Play waits, plays and starts
 * the watcher. The two noted values can be shared because a new request stops the old routines
 * before it replaces them.
 */
#include "game/activators/AnimationActivator.h"

namespace Bramblewick::WendleCommon {

void AnimationActivator::Describe(Fields<AnimationActivator>& fields) {
    fields.Inherit<ClipActivator>()
        .Add("m_defaultDelay", &AnimationActivator::m_defaultDelay)
        .Add("m_animation", &AnimationActivator::m_animation)
        .Add("m_animClipShow", &AnimationActivator::m_animClipShow)
        .Add("m_animClipIdle", &AnimationActivator::m_animClipIdle)
        .Add("m_animClipHide", &AnimationActivator::m_animClipHide)
        .Add("m_dontMessWithColliders", &AnimationActivator::m_dontMessWithColliders);
}

void AnimationActivator::OnEnabled() {
    FindAnimation();
    ClipActivator::OnEnabled();
}

void AnimationActivator::Show(std::optional<float> delay, ActivatorCallback callback) {
    FindAnimation();
    if (!m_animClipShow) {
        Finish(true, callback);
    } else if (Object().ActiveInHierarchy()) {
        // With a default of 0.5, a caller's 2 is ignored and the wait is 0.5; with a default of 0
        // it is 2, or 0 when the caller gives none.
        StartRequest(true, m_defaultDelay > 0 ? m_defaultDelay : delay.value_or(m_defaultDelay), std::move(callback));
    }
}

void AnimationActivator::Hide(ActivatorCallback callback) {
    FindAnimation();
    if (!m_animClipHide) {
        Finish(false, callback);
    } else if (!IsPlaying(m_animation, m_animClipHide) && Object().ActiveInHierarchy()) {
        StartRequest(false, 0, std::move(callback));
    }
}

void AnimationActivator::FindAnimation() {
    if (!m_animation) {
        m_animation = Object().Get<ClipPlayer>();
    }
}

void AnimationActivator::StartRequest(bool show, float delay, ActivatorCallback callback) {
    BeginRequest(show);
    m_currentAnimationClip = show ? m_animClipShow : m_animClipHide;
    m_delay = delay;
    StartRoutine(Play(std::move(callback)));
}

Routine AnimationActivator::Play(ActivatorCallback callback) {
    if (m_delay > 0) {
        if (m_animation) {
            HoldFirstFrame(*m_animation, m_currentAnimationClip);
        }
        co_await Seconds(m_delay);
    }
    if (!m_animation) {
        co_return;
    }
    // Also lifts the speed of 0 that HoldFirstFrame left behind, without which the clip would stay
    // on its first frame.
    DrawSpeed(*m_animation, m_currentAnimationClip);
    PlayFromStart(*m_animation, m_currentAnimationClip);
    // Must come after PlayFromStart, or the watcher would find the clip not playing and complete
    // at once.
    StartRoutine(FinishAfter([this] { return IsPlaying(m_animation, m_currentAnimationClip); }, std::move(callback)));
    if (m_boolValue) {
        QueueIdle(*m_animation, m_animClipIdle);
    }
    m_active = m_boolValue;
    if (!m_dontMessWithColliders) {
        ApplyColliders();
    }
}

} // namespace Bramblewick::WendleCommon
