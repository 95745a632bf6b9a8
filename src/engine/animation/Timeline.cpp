/*
 * Runs a single clip through a mixer, with a new playback for each `Play`, so no time or speed
 * carries over. Pausing only keeps `Advance` from reaching the mixer, where the clip stays
 * current.
 */
#include "engine/animation/Timeline.h"

namespace Bramblewick {

void Timeline::Describe(Fields<Timeline>& fields) {
    fields.Add("clip", &Timeline::_clip)
        .Add("playOnActivation", &Timeline::PlayOnActivation)
        .Method("Pause", &Timeline::Pause)
        .Method("Resume", &Timeline::Resume);
}

void Timeline::SetClip(std::shared_ptr<Clip> clip) {
    Stop();
    _clip = std::move(clip);
}

void Timeline::Play() {
    // A pause left from before would hold the new run still.
    _paused = false;
    if (_clip) {
        _mixer.Play(std::make_shared<ClipPlayback>(_clip, Object()));
    }
}

void Timeline::OnEnabled() {
    AnimationComponent::OnEnabled();
    if (PlayOnActivation) {
        Play();
    }
}

void Timeline::Advance(float seconds) {
    if (!_paused) {
        _mixer.Advance(seconds);
    }
}

} // namespace Bramblewick
