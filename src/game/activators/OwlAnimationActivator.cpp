/*
 * Plays the entries of a request as a chain after one shared delay, then starts a single watcher
 * for all of them.
 */
#include "game/activators/OwlAnimationActivator.h"

namespace Bramblewick::WendleCommon {

void OwlAnimationActivator::Describe(Fields<OwlAnimationActivator>& fields) {
    fields.Inherit<ClipArrayActivator>().Add("m_defaultDelay", &OwlAnimationActivator::m_defaultDelay);
}

Routine OwlAnimationActivator::Play(std::optional<float> delay, ActivatorCallback callback) {
    if (const float seconds = delay.value_or(m_defaultDelay); seconds > 0) {
        HoldFirstFramesOfShow();
        co_await Seconds(seconds);
    }
    const std::vector<Entry> entries = Entries();
    for (const Entry& entry : entries) {
        DrawSpeed(*entry.Player, entry.Clip);
        if (m_crossfadeTime > 0) {
            entry.Player->CrossFade(entry.Clip->Name(), m_crossfadeTime);
            // With a cross-fade of 0.2, three entries start at 0, 0.2 and 0.4 seconds, and the
            // watcher at 0.6.
            co_await Seconds(m_crossfadeTime);
        } else {
            PlayFromStart(*entry.Player, entry.Clip);
        }
    }
    // Started after the loop, so that the callback can't run between two entries.
    StartWatcher(std::move(callback));
    for (const Entry& entry : entries) {
        QueueIdleAfterShow(entry);
    }
    m_active = m_boolValue;
    ApplyColliders();
}

} // namespace Bramblewick::WendleCommon
