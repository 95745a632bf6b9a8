#pragma once

#include "engine/animation/AnimationComponent.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipMixer.h"

#include <set>

namespace Bramblewick {

/// Plays the clips of an `AnimatorGraph` on its object. Triggers and flags take effect when it next advances, one
/// transition to a frame. Every activation begins in the first state; deactivation forgets the triggers.
class Animator : public AnimationComponent {
public:
    static void Describe(Fields<Animator>& fields);

    /// It stays set until a transition uses it up. A name that no transition knows has no effect.
    void SetTrigger(const std::string& name) { _triggers.insert(name); }

    void SetFlag(const std::string& name, bool value);
    [[nodiscard]] bool Flag(const std::string& name) const { return _flags.contains(name); }

    /// Both are empty without a state. A state is current from the start of the fade into it.
    [[nodiscard]] const std::string& StateName() const { return _state.Name; }
    [[nodiscard]] const std::string& StateTag() const { return _state.Tag; }

    /// The time in the state, in lengths of its clip (in seconds without one). It grows past 1 and never wraps; a
    /// state that is left after its clip reports at least 1 for a frame first.
    [[nodiscard]] float NormalizedTime() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Advance(float seconds) override;

private:
    void Restart();
    void Enter(const AnimatorState& state, float fadeSeconds);
    [[nodiscard]] bool Applies(const AnimatorTransition& transition) const;

    std::shared_ptr<AnimatorGraph> _graph;
    AnimatorState _state;
    double _timeInState = 0;
    std::set<std::string> _triggers;
    std::set<std::string> _flags;
    ClipMixer _mixer;
};

} // namespace Bramblewick
