#pragma once

#include "engine/animation/ClipPlayback.h"

namespace Bramblewick {

/// Plays one clip at a time, and fades from one into the next. A clip that fades out fires no more events.
class ClipMixer {
public:
    /// Null before the first clip and after `Stop`. It may have ended.
    [[nodiscard]] const std::shared_ptr<ClipPlayback>& Current() const { return _current; }
    [[nodiscard]] bool IsPlaying() const { return _current && _current->IsPlaying(); }

    /// Shows the clip's pose at once unless it fades in. The clip that plays already just goes on.
    void Play(std::shared_ptr<ClipPlayback> next, float fadeSeconds = 0);

    /// Leaves the pose as it is.
    void Stop();

    void Advance(float seconds);
    void ApplyPose() const;

private:
    void EndFade();

    std::shared_ptr<ClipPlayback> _current;
    std::shared_ptr<ClipPlayback> _fadingOut;
    float _fadeSeconds = 0;
};

} // namespace Bramblewick
