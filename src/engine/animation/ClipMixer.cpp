/*
 * Moves the current clip and the one that fades out, then applies the old pose first and the new
 * one over it by weight. Events come last, after the pose is in place.
 */
#include "engine/animation/ClipMixer.h"

#include <utility>

namespace Bramblewick {

void ClipMixer::Play(std::shared_ptr<ClipPlayback> next, float fadeSeconds) {
    if (next == _current && IsPlaying()) {
        return;
    }
    // An unfinished fade is cut off here, so no more than two clips are ever mixed.
    EndFade();
    if (next != _current) {
        _fadingOut = std::exchange(_current, next);
    }
    _fadeSeconds = fadeSeconds;
    if (fadeSeconds <= 0) {
        EndFade();
    }
    next->Start(fadeSeconds > 0 ? 0 : 1);
}

void ClipMixer::Stop() {
    EndFade();
    if (const auto stopped = std::exchange(_current, nullptr)) {
        stopped->Stop();
    }
}

void ClipMixer::Advance(float seconds) {
    if (!IsPlaying()) {
        return;
    }
    // Setters and events may play something else.
    const std::shared_ptr<ClipPlayback> current = _current;
    const double from = current->_time;
    current->Advance(seconds);
    const bool fades = current->IsPlaying() && _fadeSeconds > 0;
    // With a fade of 0.5 seconds, a frame of 0.1 adds 0.2. A clip that ends during its fade goes
    // straight to full weight, which also ends the fade.
    current->_weight = fades ? Clamp01(current->_weight + seconds / _fadeSeconds) : 1;
    if (_fadingOut) {
        _fadingOut->Advance(seconds);
    }
    if (current->_weight == 1) {
        EndFade();
    }
    ApplyPose();
    // Skipped if a setter has switched clips while the pose was applied.
    if (current == _current) {
        current->FireEventsSince(from);
    }
}

void ClipMixer::ApplyPose() const {
    for (const std::shared_ptr<ClipPlayback>& playback : {_fadingOut, _current}) {
        if (playback) {
            playback->ApplyPose();
        }
    }
}

void ClipMixer::EndFade() {
    if (const auto faded = std::exchange(_fadingOut, nullptr)) {
        faded->Stop();
    }
}

} // namespace Bramblewick
