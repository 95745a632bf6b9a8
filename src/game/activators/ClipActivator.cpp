/*
 * Supplies the steps with which derived activators drive a clip player, from holding the first
 * frame to queuing the idle clip. The speed is kept in the clip's state in the player, so
 * DrawSpeed is called ahead of each real play.
 */
#include "game/activators/ClipActivator.h"

#include "engine/core/Random.h"

namespace Bramblewick::WendleCommon {

void ClipActivator::MinMax::Describe(Fields<MinMax>& fields) {
    fields.Add("Enabled", &MinMax::Enabled).Add("Min", &MinMax::Min).Add("Max", &MinMax::Max);
}

void ClipActivator::Describe(Fields<ClipActivator>& fields) {
    fields.Add("m_activateOnEnable", &ClipActivator::m_activateOnEnable)
        .Add("m_crossfadeTime", &ClipActivator::m_crossfadeTime)
        .Add("m_randomAnimSpeed", &ClipActivator::m_randomAnimSpeed);
}

void ClipActivator::OnEnabled() {
    CollectColliders();
    if (m_activateOnEnable) {
        Show(std::nullopt, nullptr);
    }
}

void ClipActivator::HoldFirstFrame(ClipPlayer& player, const ClipPtr& clip) {
    PlayFromStart(player, clip);
    // At speed 0 the clip stays on its first frame until DrawSpeed gives it a speed again.
    player.State(clip->Name()).SetSpeed(0);
}

void ClipActivator::DrawSpeed(ClipPlayer& player, const ClipPtr& clip) const {
    player.AddClip(clip);
    player.State(clip->Name())
        .SetSpeed(m_randomAnimSpeed.Enabled ? Random::Range(m_randomAnimSpeed.Min, m_randomAnimSpeed.Max) : 1);
}

void ClipActivator::PlayFromStart(ClipPlayer& player, const ClipPtr& clip) {
    player.Stop();
    player.SetDefaultClip(clip);
    player.Rewind();
    player.SetEnabled(true);
    player.Play(clip);
}

void ClipActivator::QueueIdle(ClipPlayer& player, const ClipPtr& idleClip) const {
    if (idleClip) {
        player.AddClip(idleClip);
        // A negative cross-fade time counts as 0.
        player.Queue(idleClip->Name(), std::max(m_crossfadeTime, 0.0f));
    }
}

bool ClipActivator::IsPlaying(const Ref<ClipPlayer>& player, const ClipPtr& clip) {
    // A missing player or clip counts as not playing, so a watcher doesn't wait for it.
    return player && clip && player->IsPlaying(clip->Name());
}

} // namespace Bramblewick::WendleCommon
