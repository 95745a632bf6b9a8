/*
 * Changes values over time through a callback. `Start` makes a state that the `RunningTweens`
 * service owns and advances once per frame; the `Tween` handle has only a weak link to it. A tween
 * is over when it reaches its duration, is killed or replaced, throws, or loses its target. The
 * service then drops it after its next pass, and from there on the handle's calls do nothing.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Bramblewick {

struct TweenState {
    Lifetime Target;
    std::string Property;
    float Duration = 0;
    std::function<void(float)> Apply;
    Easing Shape = Easing::OutQuad;
    float Elapsed = 0;
    bool Ended = false;
    Event<> OnUpdate;
    Event<> OnComplete;

    [[nodiscard]] bool IsPlaying() const { return !Ended && Target.IsAlive(); }

    void AdvanceTo(float elapsed) {
        if (!IsPlaying()) {
            return;
        }
        Elapsed = elapsed;
        // The negated test also ends the tween on NaN and for a duration of 0, which therefore
        // never reaches the division below. Being nearly there counts, so no extra frame is spent
        // on a rounding remainder.
        const bool atEnd = !(Elapsed < Duration) || NearlyEqual(Elapsed, Duration);
        // Set before the callbacks, so one that calls `Complete` on this tween finds it over and
        // does not start the ending again.
        Ended = atEnd;
        try {
            Apply(atEnd ? 1.0f : Ease(Shape, Elapsed / Duration));
            OnUpdate.Raise();
            if (atEnd) {
                OnComplete.Raise();
            }
        } catch (...) {
            // Only this tween ends; the others still get their turn in the frame.
            Ended = true;
            Log::Exception(std::current_exception());
        }
    }
};

namespace {

struct RunningTweens : Living {
    std::vector<std::shared_ptr<TweenState>> All;

    RunningTweens() {
        Runtime::Current().AddFrameStep(FramePhase::Animation, this, [this] { Advance(); });
    }

    void Advance() {
        // By index: a callback may start more.
        for (size_t i = 0, count = All.size(); i < count; ++i) {
            All[i]->AdvanceTo(All[i]->Elapsed + Time::Delta());
        }
        std::erase_if(All, [](const auto& tween) { return !tween->IsPlaying(); });
    }
};

} // namespace

Tween Tween::Start(const Living& target, std::string property, float duration, std::function<void(float)> apply) {
    auto& running = Service<RunningTweens>().All;
    for (const auto& older : running) {
        // The older tween stops where it is, without its `OnComplete`. An empty property replaces
        // nothing.
        if (older->Target == target.Life() && older->Property == property && !property.empty()) {
            older->Ended = true;
        }
    }
    const auto state = std::make_shared<TweenState>(target.Life(), std::move(property), duration, std::move(apply));
    running.push_back(state);
    if (duration <= 0) {
        // Shows the end value at once but does not end the tween: callbacks added to the returned
        // handle are still raised in the next pass, which applies 1 again.
        Log::Guarded([&] { state->Apply(1); });
    }
    Tween tween;
    tween._state = state;
    return tween;
}

void Tween::KillAll(const Living& target) {
    for (const auto& tween : Service<RunningTweens>().All) {
        if (tween->Target == target.Life()) {
            tween->Ended = true;
        }
    }
}

Tween Tween::WithEasing(Easing easing) const {
    if (const auto state = _state.lock()) {
        state->Shape = easing;
    }
    return *this;
}

Tween Tween::OnUpdate(const Living* owner, std::function<void()> callback) const {
    if (const auto state = _state.lock()) {
        state->OnUpdate.Add(owner, std::move(callback));
    }
    return *this;
}

Tween Tween::OnComplete(const Living* owner, std::function<void()> callback) const {
    if (const auto state = _state.lock()) {
        state->OnComplete.Add(owner, std::move(callback));
    }
    return *this;
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && state->IsPlaying();
}

void Tween::Complete() const {
    if (const auto state = _state.lock()) {
        // Applies the end value and raises both events right away, whereas `Kill` does neither.
        state->AdvanceTo(state->Duration);
    }
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) {
        state->Ended = true;
    }
}

} // namespace Bramblewick
