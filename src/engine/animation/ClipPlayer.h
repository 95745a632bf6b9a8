#pragma once

#include "engine/animation/AnimationComponent.h"
#include "engine/animation/ClipMixer.h"

namespace Bramblewick {

/// Plays clips on its object, one at a time, by their names.
///
/// Being deactivated or disabled stops it. A clip that is played meanwhile shows its pose at once, but only runs,
/// and counts as playing, from the next activation on.
class ClipPlayer : public AnimationComponent {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    /// Whether every activation plays the default clip.
    bool PlayOnActivation = false;

    /// The clip that was set, or else the first; null when it has none.
    [[nodiscard]] std::shared_ptr<Clip> DefaultClip() const;

    /// Adds it too, if it is new.
    void SetDefaultClip(std::shared_ptr<Clip> clip);

    /// Takes the place of another clip of the same name.
    void AddClip(const std::shared_ptr<Clip>& clip);

    /// Null for an unknown name.
    [[nodiscard]] std::shared_ptr<Clip> FindClip(std::string_view name) const;
    [[nodiscard]] const std::vector<std::shared_ptr<Clip>>& Clips() const { return _clips; }

    /// The time and speed of a clip. Throws `std::out_of_range` for an unknown name.
    ClipPlayback& State(std::string_view name);

    /// Stops what played before, empties the queue, finds the tracks' targets and shows the first pose. A clip starts
    /// at the time set on its state, else at 0; one that plays already goes on. An unknown name logs an error.
    void Play(std::string_view name) { CrossFade(name, 0); }

    /// Adds the clip if it is new. Null is ignored.
    void Play(const std::shared_ptr<Clip>& clip);

    /// Plays the default clip.
    void Play() { Play(DefaultClip()); }

    /// Like `Play`, blending over from what played before.
    void CrossFade(std::string_view name, float fadeSeconds);

    /// Plays it once the present clip and those queued before have ended; at once when nothing plays.
    void Queue(std::string_view name, float fadeSeconds = 0);

    /// Stops, rewinds and empties the queue. The pose stays as it is.
    void Stop();

    /// Sets the time of every clip to 0.
    void Rewind();

    /// Applies the present pose again.
    void Sample() const { _mixer.ApplyPose(); }

    [[nodiscard]] bool IsPlaying() const { return _mixer.IsPlaying() && IsActiveAndEnabled(); }
    [[nodiscard]] bool IsPlaying(std::string_view name) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void Advance(float seconds) override;

private:
    struct Queued {
        std::shared_ptr<ClipPlayback> Playback;
        float FadeSeconds = 0;
    };

    std::shared_ptr<ClipPlayback> FindState(std::string_view name);
    std::shared_ptr<ClipPlayback> StateToPlay(std::string_view name);
    void PlayNamed(const std::string& name) { Play(name); }
    void CheckClips();

    std::vector<std::shared_ptr<Clip>> _clips;
    std::shared_ptr<Clip> _defaultClip;
    /// Made at first use.
    std::vector<std::shared_ptr<ClipPlayback>> _states;
    std::vector<Queued> _queue;
    ClipMixer _mixer;
};

} // namespace Bramblewick
