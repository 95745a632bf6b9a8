/*
 * Turns show and hide requests into one animator flag and watches the state's tag to learn when
 * the animation is over. A request to an active object first ends the routines under way, then
 * starts Play, which waits out the delay, starts the watcher and sets the flag. Triggers run on a
 * routine of their own, but share m_delay and m_animID with the requests.
 */
#include "game/activators/AnimatedActivator.h"

namespace Bramblewick::WendleCommon {

void AnimatedActivator::Describe(Fields<AnimatedActivator>& fields) {
    fields.Add("m_activateOnEnable", &AnimatedActivator::m_activateOnEnable)
        .Add("m_defaultDelay", &AnimatedActivator::m_defaultDelay)
        .Add("m_animator", &AnimatedActivator::m_animator);
}

void AnimatedActivator::OnEnabled() {
    FindAnimator();
    CollectColliders();
    if (m_activateOnEnable) {
        Show(std::nullopt, nullptr);
    }
}

void AnimatedActivator::Show(std::optional<float> delay, ActivatorCallback callback) {
    StartRequest(true, delay.value_or(m_defaultDelay), std::move(callback));
}

void AnimatedActivator::Hide(ActivatorCallback callback) {
    StartRequest(false, 0, std::move(callback));
}

void AnimatedActivator::SetTrigger(std::string name, float delay) {
    m_animID = std::move(name);
    m_delay = delay;
    m_triggerRoutine.Stop();
    m_triggerRoutine = StartRoutine(FireTrigger(m_animID));
}

void AnimatedActivator::FindAnimator() {
    if (!m_animator) {
        m_animator = Object().Get<Animator>();
    }
}

void AnimatedActivator::StartRequest(bool show, float delay, ActivatorCallback callback) {
    FindAnimator();
    if (!Object().ActiveInHierarchy()) {
        return;
    }
    // Stops the activator's running routines, a waiting trigger included, so it has to come before
    // StartRoutine.
    BeginRequest(show);
    m_animID = "Show";
    m_delay = delay;
    StartRoutine(Play(m_animID, std::move(callback)));
}

// The flag's name is a parameter because a trigger set during the delay replaces `m_animID`.
Routine AnimatedActivator::Play(std::string flag, ActivatorCallback callback) {
    if (m_delay > 0) {
        co_await Seconds(m_delay);
    }
    const std::string_view finalTag = m_boolValue ? "Showing" : "Hidden";
    // The watcher lasts until the animator reaches the tag; for a hide it then also deactivates
    // the object.
    StartRoutine(FinishAfter([this, finalTag] { return m_animator->StateTag() != finalTag; }, std::move(callback)));
    m_active = m_boolValue;
    ApplyColliders();
    m_animator->SetFlag(flag, m_boolValue);
}

Routine AnimatedActivator::FireTrigger(std::string trigger) {
    if (m_delay > 0) {
        co_await Seconds(m_delay);
    }
    m_animator->SetTrigger(trigger);
}

} // namespace Bramblewick::WendleCommon
