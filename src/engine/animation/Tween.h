#pragma once

#include "engine/animation/Easing.h"
#include "engine/core/Living.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>

namespace Bramblewick {

struct TweenState;

/// Refers to a change over game time. Dropping the handle stops nothing; the default one refers to none.
///
/// A tween goes on while its target is inactive and dies with it. A newer tween of the same property of the same
/// target kills it. One without duration sets its end value at once and completes with the frame's other tweens.
/// An exception from a setter or callback is logged.
class Tween {
public:
    Tween() = default;

    /// Calls `apply` in every frame with the eased progress, last with exactly 1. Tweens with an empty `property`
    /// never replace one another.
    static Tween Start(const Living& target, std::string property, float duration, std::function<void(float)> apply);

    /// Moves a number, vector or colour from `from` to `to` through `set`.
    template <class T, class Setter>
    static Tween Value(const Living& target, std::string property, T from, T to, float duration, Setter set) {
        return Start(target, std::move(property), duration, [from, to, set = std::move(set)](float progress) {
            set(progress == 1 ? to : LerpUnclamped(from, to, progress));
        });
    }

    /// Kills every tween of `target`.
    static void KillAll(const Living& target);

    /// The default is `Easing::OutQuad`.
    Tween WithEasing(Easing easing) const;

    /// Runs after every new value, for as long as `owner` lives.
    Tween OnUpdate(const Living* owner, std::function<void()> callback) const;

    /// Runs after the end value is set, if `owner` still lives. A killed tween never completes.
    Tween OnComplete(const Living* owner, std::function<void()> callback) const;

    [[nodiscard]] bool IsPlaying() const;

    /// Jumps to the end now, callbacks included.
    void Complete() const;

    /// Stops where it is.
    void Kill() const;

private:
    std::weak_ptr<TweenState> _state;
};

} // namespace Bramblewick
