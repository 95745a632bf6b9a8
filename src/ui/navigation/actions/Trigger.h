#pragma once

#include "engine/async/Async.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// What a block of a race waits for: a running operation, or a function that starts one when the race does, with or
/// without the race's token.
template <class T = void>
class Trigger {
public:
    template <std::convertible_to<Async<T>> Running>
    Trigger(Running running) : _start([running = Async<T>(running)](const CancellationToken&) { return running; }) {}

    template <class Function>
        requires std::is_invocable_r_v<Async<T>, Function&>
    Trigger(Function start) : _start([start](const CancellationToken&) mutable -> Async<T> { return start(); }) {}

    template <class Function>
        requires std::is_invocable_r_v<Async<T>, Function&, const CancellationToken&>
    Trigger(Function start) : _start(std::move(start)) {}

    Async<T> Start(const CancellationToken& token) const { return _start(token); }

private:
    std::function<Async<T>(const CancellationToken&)> _start;
};

/// What runs when a block wins: a function that returns something to await, or nothing. The default one is none.
template <class... Args>
class ViewAction {
public:
    ViewAction() = default;

    template <std::invocable<Args...> Function>
        requires(!std::same_as<Function, ViewAction>)
    ViewAction(Function function)
        : _function([function](Args... args) mutable -> Async<> {
              if constexpr (std::is_void_v<std::invoke_result_t<Function&, Args...>>) {
                  function(args...);
                  return {};
              } else {
                  return function(args...);
              }
          }) {}

    explicit operator bool() const { return _function != nullptr; }
    /// None completes at once.
    Async<> operator()(Args... args) const { return _function ? _function(args...) : Async<>(); }

private:
    std::function<Async<>(Args...)> _function;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
