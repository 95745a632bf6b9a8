#pragma once

#include "engine/animation/Clip.h"

namespace Bramblewick {

struct AnimatorState {
    std::string Name;
    std::string Tag;
    /// Without one the state leaves the pose alone.
    std::shared_ptr<Clip> Motion;

    static void Describe(Fields<AnimatorState>& fields);
};

/// Taken when all the conditions that it names hold. One that names none is taken when the clip has played once.
struct AnimatorTransition {
    /// Empty for any state.
    std::string From;
    std::string To;
    std::string Trigger;
    /// Flags that have to be set and clear.
    std::string If;
    std::string Unless;
    bool AfterClip = false;
    float FadeSeconds = 0;

    static void Describe(Fields<AnimatorTransition>& fields);
};

/// The states of an `Animator` and the ways between them. It begins in the first state, and takes the first
/// transition that applies.
class AnimatorGraph : public Asset {
public:
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;

    static void Describe(Fields<AnimatorGraph>& fields);

    /// Null for an unknown name.
    [[nodiscard]] const AnimatorState* FindState(std::string_view name) const;

private:
    void Check();
};

} // namespace Bramblewick
