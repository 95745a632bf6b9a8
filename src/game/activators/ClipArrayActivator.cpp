/*
 * Sorts out show and hide requests for a list of clip players and leaves the playing to the
 * derived class's Play. Entries picks the clip list by m_boolValue, so BeginRequest has to run
 * before it.
 */
#include "game/activators/ClipArrayActivator.h"

namespace Bramblewick::WendleCommon {

void ClipArrayActivator::Describe(Fields<ClipArrayActivator>& fields) {
    fields.Inherit<ClipActivator>()
        .Add("m_animation", &ClipArrayActivator::m_animation)
        .Add("m_animClipShow", &ClipArrayActivator::m_animClipShow)
        .Add("m_animClipIdle", &ClipArrayActivator::m_animClipIdle)
        .Add("m_animClipHide", &ClipArrayActivator::m_animClipHide);
}

void ClipArrayActivator::Show(std::optional<float> delay, ActivatorCallback callback) {
    if (m_animClipShow.empty()) {
        Finish(true, callback);
    } else if (Object().ActiveInHierarchy()) {
        BeginRequest(true);
        StartRoutine(Play(delay, std::move(callback)));
    }
}

void ClipArrayActivator::Hide(ActivatorCallback callback) {
    if (m_animClipHide.empty()) {
        Finish(false, callback);
        return;
    }
    const bool isHiding = !m_animation.empty() && IsPlaying(m_animation.front(), m_animClipHide.front());
    if (!isHiding && Object().ActiveInHierarchy()) {
        BeginRequest(false);
        // An explicit 0 rather than an empty delay keeps the derived classes' default delays out
        // of a hide.
        StartRoutine(Play(0, std::move(callback)));
    }
}

std::vector<ClipArrayActivator::Entry> ClipArrayActivator::Entries() const {
    const std::vector<ClipPtr>& clips = m_boolValue ? m_animClipShow : m_animClipHide;
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < std::min(m_animation.size(), clips.size()); ++i) {
        if (m_animation[i] && clips[i]) {
            // With three players and two clips, indices 0 and 1 are looked at; if the player at 0
            // is null, the result holds one entry, whose Index is still 1 and so fits the idle
            // list.
            entries.push_back({i, m_animation[i], clips[i]});
        }
    }
    return entries;
}

void ClipArrayActivator::HoldFirstFramesOfShow() const {
    if (m_boolValue) {
        for (const Entry& entry : Entries()) {
            HoldFirstFrame(*entry.Player, entry.Clip);
        }
    }
}

void ClipArrayActivator::QueueIdleAfterShow(const Entry& entry) const {
    if (m_boolValue && entry.Index < m_animClipIdle.size()) {
        QueueIdle(*entry.Player, m_animClipIdle[entry.Index]);
    }
}

void ClipArrayActivator::StartWatcher(ActivatorCallback callback) {
    // The entries are copied into the watcher, which runs on after this call. Clips that aren't
    // playing yet when it starts don't keep it waiting.
    const auto isAnimating = [entries = Entries()] {
        return std::ranges::any_of(entries, [](const Entry& entry) { return IsPlaying(entry.Player, entry.Clip); });
    };
    StartRoutine(FinishAfter(isAnimating, std::move(callback)));
}

} // namespace Bramblewick::WendleCommon
