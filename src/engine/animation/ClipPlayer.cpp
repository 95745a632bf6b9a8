/*
 * Finds clips by name, keeps one playback state per name and hands the states to a mixer that runs
 * them. The name is the key throughout, so adding a clip drops both the clip and the state that
 * had its name. Playing and cross-fading go through `StateToPlay` and empty the queue. `Advance`
 * moves the mixer first and takes the next queued entry only once the mixer has nothing left to
 * play.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Add("clips", &ClipPlayer::_clips)
        .Add("clip", &ClipPlayer::_defaultClip)
        .Add("playOnActivation", &ClipPlayer::PlayOnActivation)
        .Method("Play", &ClipPlayer::PlayNamed)
        .Method("Stop", &ClipPlayer::Stop)
        .AfterRead(&ClipPlayer::CheckClips);
}

std::shared_ptr<Clip> ClipPlayer::DefaultClip() const {
    // Groups as (set, or list empty), so `front()` is reached only when there is a clip in the
    // list.
    return _defaultClip || _clips.empty() ? _defaultClip : _clips.front();
}

void ClipPlayer::SetDefaultClip(std::shared_ptr<Clip> clip) {
    // Has to come before the move, which leaves `clip` empty.
    AddClip(clip);
    _defaultClip = std::move(clip);
}

void ClipPlayer::AddClip(const std::shared_ptr<Clip>& clip) {
    // A clip that is already listed returns here, so playing it again keeps its state with its
    // time and speed.
    if (!clip || std::ranges::count(_clips, clip)) {
        return;
    }
    const std::string name = clip->Name();
    // Without this `FindState` would go on returning a playback of the replaced clip.
    std::erase_if(_states, [&name](const auto& state) { return state->Name() == name; });
    std::erase_if(_clips, [&name](const auto& known) { return known->Name() == name; });
    _clips.push_back(clip);
}

std::shared_ptr<Clip> ClipPlayer::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &Clip::Name);
    return found == _clips.end() ? nullptr : *found;
}

ClipPlayback& ClipPlayer::State(std::string_view name) {
    const auto state = FindState(name);
    if (!state) {
        throw std::out_of_range(fmt::format("{0} has no clip \"{1}\"", Object().Path(), name));
    }
    return *state;
}

void ClipPlayer::Play(const std::shared_ptr<Clip>& clip) {
    if (clip) {
        AddClip(clip);
        Play(clip->Name());
    }
}

void ClipPlayer::CrossFade(std::string_view name, float fadeSeconds) {
    // Looked up before anything is cleared: an unknown name leaves the queue and the present clip
    // as they are.
    if (const auto state = StateToPlay(name)) {
        _queue.clear();
        _mixer.Play(state, fadeSeconds);
    }
}

void ClipPlayer::Queue(std::string_view name, float fadeSeconds) {
    if (!_mixer.IsPlaying()) {
        CrossFade(name, fadeSeconds);
    } else if (const auto state = StateToPlay(name)) {
        _queue.push_back({state, fadeSeconds});
    }
}

void ClipPlayer::Stop() {
    _queue.clear();
    _mixer.Stop();
}

void ClipPlayer::Rewind() {
    // By index: a pose's setters may add states.
    for (size_t i = 0; i < _states.size(); ++i) {
        _states[i]->SetTime(0);
    }
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const auto isIt = [name](const auto& state) { return state->IsPlaying() && state->Name() == name; };
    return IsActiveAndEnabled() && std::ranges::any_of(_states, isIt);
}

void ClipPlayer::OnEnabled() {
    AnimationComponent::OnEnabled();
    if (PlayOnActivation && !_mixer.IsPlaying()) {
        Play();
    }
}

void ClipPlayer::Advance(float seconds) {
    _mixer.Advance(seconds);
    if (!_mixer.IsPlaying() && !_queue.empty()) {
        // Copied and taken off the queue first, as the erase would destroy a referenced entry.
        const Queued next = _queue.front();
        _queue.erase(_queue.begin());
        _mixer.Play(next.Playback, next.FadeSeconds);
    }
}

std::shared_ptr<ClipPlayback> ClipPlayer::FindState(std::string_view name) {
    if (const auto known = std::ranges::find(_states, name, &ClipPlayback::Name); known != _states.end()) {
        return *known;
    }
    const auto clip = FindClip(name);
    return clip ? _states.emplace_back(std::make_shared<ClipPlayback>(clip, Object())) : nullptr;
}

std::shared_ptr<ClipPlayback> ClipPlayer::StateToPlay(std::string_view name) {
    auto state = FindState(name);
    if (!state) {
        Log::Error("{0} has no clip \"{1}\" to play", Object().Path(), name);
    }
    return state;
}

void ClipPlayer::CheckClips() {
    // Checked first, since the name searches in `AddClip` and `FindClip` go through every pointer
    // in the list.
    if (std::ranges::count(_clips, nullptr)) {
        throw DataError("a clip in the list is null");
    }
    AddClip(_defaultClip);
}

} // namespace Bramblewick
