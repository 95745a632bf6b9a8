/*
 * Maps graphs to their data fields and refuses one whose transitions lead to or from a state that
 * it lacks. The check runs after reading, when both lists are filled. `Animator` relies on it when
 * it follows a transition.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/core/Lists.h"

#include <fmt/core.h>

namespace Bramblewick {

void AnimatorState::Describe(Fields<AnimatorState>& fields) {
    fields.Add("name", &AnimatorState::Name).Add("tag", &AnimatorState::Tag).Add("clip", &AnimatorState::Motion);
}

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    fields.Add("from", &AnimatorTransition::From)
        .Add("to", &AnimatorTransition::To)
        .Add("trigger", &AnimatorTransition::Trigger)
        .Add("if", &AnimatorTransition::If)
        .Add("unless", &AnimatorTransition::Unless)
        .Add("afterClip", &AnimatorTransition::AfterClip)
        .Add("fade", &AnimatorTransition::FadeSeconds);
}

void AnimatorGraph::Describe(Fields<AnimatorGraph>& fields) {
    fields.Add("states", &AnimatorGraph::States)
        .Add("transitions", &AnimatorGraph::Transitions)
        .AfterRead(&AnimatorGraph::Check);
}

// The result points into `States`, so it is valid only while that list is unchanged.
const AnimatorState* AnimatorGraph::FindState(std::string_view name) const {
    return Lists::Find(States, name, &AnimatorState::Name);
}

// An empty `From` is skipped because it stands for any state, whereas `To` must always match one.
// Trigger and flag names are not checked, so a misspelt one is simply never set.
void AnimatorGraph::Check() {
    const auto expectState = [this](const std::string& name) {
        if (!FindState(name)) {
            throw DataError(fmt::format("unknown state \"{0}\"", name)).InMember("transitions");
        }
    };
    for (const AnimatorTransition& transition : Transitions) {
        expectState(transition.To);
        if (!transition.From.empty()) {
            expectState(transition.From);
        }
    }
}

} // namespace Bramblewick
