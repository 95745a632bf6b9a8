#include "engine/animation/ClipPlayback.h"

#include "engine/animation/Ornaments.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {
namespace {

/// Keeps rounding in the sum of frame times from costing an extra frame.
constexpr double TimeTolerance = 1e-6;

/// A loop that is passed more often than this in one frame loses the events of the further laps.
constexpr int MostLapsPerFrame = 8;

} // namespace

ClipPlayback::ClipPlayback(std::shared_ptr<Clip> clip, SceneObject& root)
    : _clip(std::move(clip)), _name(_clip->Name()), _root(&root) {}

void ClipPlayback::SetTime(float seconds) {
    _time = Wraps() ? seconds : std::clamp(seconds, 0.0f, Length());
    _rewindAtStart = false;
    if (_playing) {
        ApplyPose();
    }
}

void ClipPlayback::Start(float weight) {
    if (std::exchange(_rewindAtStart, false)) {
        _time = 0;
    }
    _targets = std::make_shared<Targets>();
    for (const ClipTrack& track : _clip->Tracks()) {
        _targets->push_back(track.FindTargets(*_root));
    }
    _playing = true;
    _weight = weight;
    ApplyPose();
}

void ClipPlayback::Stop() {
    if (std::exchange(_playing, false)) {
        _time = 0;
    }
}

void ClipPlayback::Advance(float seconds) {
    if (!_playing) {
        return;
    }
    const double before = _time;
    _time += static_cast<double>(seconds) * _speed;
    if (Wraps() && _clip->IsOrnament() && Ornaments::Rest()) {
        HoldAtLapEnd(before);
    }
    const bool passedEnd = _speed > 0 && _time >= Length() - TimeTolerance;
    const bool passedStart = _speed < 0 && _time <= TimeTolerance;
    if (!Wraps() && (passedEnd || passedStart)) {
        _time = passedEnd ? Length() : 0;
        _playing = false;
        _rewindAtStart = true;
    }
}

// Where two laps meet the pose is the first one, so a clip that holds there looks as if it had not started.
void ClipPlayback::HoldAtLapEnd(double before) {
    const double length = Length();
    if (_speed > 0) {
        const double lapEnd = std::ceil((before - TimeTolerance) / length) * length;
        _time = std::max(before, std::min(_time, lapEnd));
    } else if (_speed < 0) {
        const double lapStart = std::floor((before + TimeTolerance) / length) * length;
        _time = std::min(before, std::max(_time, lapStart));
    }
}

void ClipPlayback::ApplyPose() const {
    // A setter may start this clip anew, which replaces the targets.
    const std::shared_ptr<Targets> targets = _targets;
    const auto time = static_cast<float>(Wraps() ? _time - Length() * std::floor(_time / Length()) : _time);
    for (size_t track = 0; track < targets->size(); ++track) {
        for (ClipTrack::Target& target : (*targets)[track]) {
            _clip->Tracks()[track].Apply(target, time, _weight);
        }
    }
}

void ClipPlayback::FireEventsSince(double from) const {
    const std::vector<ClipEvent>& events = _clip->Events();
    const double to = _time;
    const int direction = _speed < 0 ? -1 : 1;
    const bool ended = !_playing;
    const auto wasPassed = [&](const ClipEvent& event, double lap) {
        const double time = lap * Length() + event.Time;
        const double sinceFrom = (time - from) * direction;
        const double untilTo = (to - time) * direction;
        // Where two laps meet, the event that closes one fires on arrival and the one that opens the next on leaving.
        const bool closesLap = Wraps() && event.Time == (direction > 0 ? Length() : 0);
        return closesLap ? sinceFrom > 0 && untilTo >= 0 : sinceFrom >= 0 && (untilTo > 0 || (ended && untilTo == 0));
    };

    const double firstLap = !Wraps() ? 0 : direction > 0 ? std::floor(from / Length()) : std::ceil(from / Length()) - 1;
    for (int lap = 0; lap < (Wraps() ? MostLapsPerFrame : 1); ++lap) {
        for (size_t index = 0; index < events.size(); ++index) {
            const ClipEvent& event = events[direction > 0 ? index : events.size() - 1 - index];
            if (_root && wasPassed(event, firstLap + lap * direction)) {
                event.Fire(*_root);
            }
        }
    }
}

} // namespace Bramblewick
