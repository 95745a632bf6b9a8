/*
 * Runs the states of a graph and hands their clips to the mixer. Each frame looks for a transition
 * first, enters its goal if one applies, and then moves both the state's own clock and the mixer.
 * That clock, not the playback, decides when a clip counts as played.
 */
#include "engine/animation/Animator.h"

namespace Bramblewick {

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("graph", &Animator::_graph).Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetFlag(const std::string& name, bool value) {
    if (value) {
        _flags.insert(name);
    } else {
        _flags.erase(name);
    }
}

float Animator::NormalizedTime() const {
    // With a clip of 2 seconds, 3 seconds in the state give 1.5.
    const float length = _state.Motion ? _state.Motion->Length() : 0;
    return static_cast<float>(length > 0 ? _timeInState / length : _timeInState);
}

void Animator::OnEnabled() {
    AnimationComponent::OnEnabled();
    Restart();
}

void Animator::OnDisabled() {
    // Flags are kept, so they still hold when the object is activated again.
    _triggers.clear();
    _mixer.Stop();
}

void Animator::Advance(float seconds) {
    if (!_graph) {
        return;
    }
    const auto& transitions = _graph->Transitions;
    // Tested before the time is added. With a clip of 1 second and frames of 0.5, the state
    // reaches 1 in the second frame and is left in the third, where the new state begins at 0.5.
    const auto taken =
        std::ranges::find_if(transitions, [this](const auto& transition) { return Applies(transition); });
    if (taken != transitions.end()) {
        _triggers.erase(taken->Trigger);
        // Not tested for null, because `AnimatorGraph::Check` refuses a graph with an unknown goal
        // when it is read.
        Enter(*_graph->FindState(taken->To), taken->FadeSeconds);
    }
    _timeInState += seconds;
    _mixer.Advance(seconds);
}

void Animator::Restart() {
    Enter(_graph && !_graph->States.empty() ? _graph->States.front() : AnimatorState(), 0);
}

void Animator::Enter(const AnimatorState& state, float fadeSeconds) {
    _state = state;
    _timeInState = 0;
    if (_state.Motion) {
        _mixer.Play(std::make_shared<ClipPlayback>(_state.Motion, Object()), fadeSeconds);
    } else {
        _mixer.Stop();
    }
}

bool Animator::Applies(const AnimatorTransition& transition) const {
    const bool triggered = !transition.Trigger.empty();
    // Without a trigger to use up, a way from any state would enter its own goal again in every frame.
    const bool leadsOn =
        transition.From.empty() ? triggered || transition.To != _state.Name : transition.From == _state.Name;
    // A transition from "idle" to "walk" that names nothing else waits for the clip to end; if
    // "idle" has no clip, it is taken in the next frame.
    const bool waitsForClip =
        transition.AfterClip || (!triggered && transition.If.empty() && transition.Unless.empty());
    return leadsOn && (!triggered || _triggers.contains(transition.Trigger)) &&
           (transition.If.empty() || Flag(transition.If)) && (transition.Unless.empty() || !Flag(transition.Unless)) &&
           (!waitsForClip || !_state.Motion || NormalizedTime() >= 1);
}

} // namespace Bramblewick
