/*
 * Gives each usable entry a routine of its own, so the delays run in parallel; each routine plays
 * its clip, starts a watcher, and sets the active flag and the colliders.
 */
#include "game/activators/AnimationActivatorMulti.h"

namespace Bramblewick::WendleCommon {

void AnimationActivatorMulti::Describe(Fields<AnimationActivatorMulti>& fields) {
    fields.Inherit<ClipArrayActivator>().Add("m_defaultDelay", &AnimationActivatorMulti::m_defaultDelay);
}

Routine AnimationActivatorMulti::Play(std::optional<float> delay, ActivatorCallback callback) {
    HoldFirstFramesOfShow();
    for (const Entry& entry : Entries()) {
        // The index is the entry's place in the original lists: with delays {0.2}, the entry at
        // index 1 has no delay of its own and gets 0.
        const float ownDelay = entry.Index < m_defaultDelay.size() ? m_defaultDelay[entry.Index] : 0;
        StartRoutine(PlayEntry(entry, delay.value_or(ownDelay), callback));
    }
    co_await NextFrame();
}

Routine AnimationActivatorMulti::PlayEntry(Entry entry, float delay, ActivatorCallback callback) {
    if (delay > 0) {
        co_await Seconds(delay);
    }
    DrawSpeed(*entry.Player, entry.Clip);
    PlayFromStart(*entry.Player, entry.Clip);
    StartWatcher(std::move(callback));
    QueueIdleAfterShow(entry);
    m_active = m_boolValue;
    ApplyColliders();
}

} // namespace Bramblewick::WendleCommon
