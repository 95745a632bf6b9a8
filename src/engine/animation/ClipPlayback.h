#pragma once

#include "engine/animation/Clip.h"

namespace Bramblewick {

/// One clip on one object: whether it plays, where it is and how fast it goes.
class ClipPlayback {
public:
    ClipPlayback(std::shared_ptr<Clip> clip, SceneObject& root);

    [[nodiscard]] const std::shared_ptr<Clip>& Source() const { return _clip; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] float Length() const { return _clip->Length(); }
    [[nodiscard]] bool IsPlaying() const { return _playing; }

    /// In seconds. It keeps growing while the clip loops.
    [[nodiscard]] float Time() const { return static_cast<float>(_time); }

    /// A playing clip shows that pose at once; any other will start from there. Skipped events do not fire.
    void SetTime(float seconds);

    /// In lengths of the clip.
    [[nodiscard]] float NormalizedTime() const { return Length() > 0 ? Time() / Length() : 0; }
    void SetNormalizedTime(float fraction) { SetTime(fraction * Length()); }

    /// At 0 the clip holds its pose and counts as playing. Below 0 it runs back, and ends in its first pose.
    /// The speed lasts from one play to the next.
    [[nodiscard]] float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

private:
    friend class ClipMixer;

    using Targets = std::vector<std::vector<ClipTrack::Target>>;

    void Start(float weight);
    void Stop();
    void Advance(float seconds);
    /// Keeps an ornament that has to rest from passing into the next lap.
    void HoldAtLapEnd(double before);
    void ApplyPose() const;
    void FireEventsSince(double from) const;
    [[nodiscard]] bool Wraps() const { return _clip->Loops() && Length() > 0; }

    std::shared_ptr<Clip> _clip;
    std::string _name;
    Ref<SceneObject> _root;
    /// By track, as found when it started.
    std::shared_ptr<Targets> _targets;
    double _time = 0;
    float _speed = 1;
    float _weight = 1;
    bool _playing = false;
    bool _rewindAtStart = false;
};

} // namespace Bramblewick
