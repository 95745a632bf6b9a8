#pragma once

#include "engine/animation/AnimationComponent.h"
#include "engine/animation/ClipMixer.h"

namespace Bramblewick {

/// Runs one long clip, whose tracks move things about and whose events cue animators and clip players.
/// While paused it writes nothing, so that others can take over. Deactivation stops it.
class Timeline : public AnimationComponent {
public:
    static void Describe(Fields<Timeline>& fields);

    bool PlayOnActivation = true;

    /// Stops the clip that ran before.
    void SetClip(std::shared_ptr<Clip> clip);

    /// Starts from the beginning.
    void Play();
    void Pause() { _paused = true; }
    /// Goes on from where it was paused.
    void Resume() { _paused = false; }
    void Stop() { _mixer.Stop(); }

    [[nodiscard]] bool IsPlaying() const { return _mixer.IsPlaying() && !_paused; }
    [[nodiscard]] bool IsPaused() const { return _paused; }

    /// The seconds played. It keeps growing while the clip loops.
    [[nodiscard]] float Time() const { return _mixer.Current() ? _mixer.Current()->Time() : 0; }

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void Advance(float seconds) override;

private:
    std::shared_ptr<Clip> _clip;
    ClipMixer _mixer;
    bool _paused = false;
};

} // namespace Bramblewick
