#pragma once

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Bramblewick {

/// Thrown where something that was cancelled is awaited.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("The operation was cancelled") {}
};

enum class AsyncStatus { Pending, Succeeded, Failed, Cancelled };

/// The result behind an `Async`, a `Promise` or a routine. It settles once, on the main thread.
class AsyncState : public std::enable_shared_from_this<AsyncState> {
public:
    using Pointer = std::shared_ptr<AsyncState>;
    using Listener = std::function<void(const AsyncState&)>;

    static Pointer Make();

    /// Wraps a value so that `Value<T>` finds it, also when `T` is `std::any` itself.
    template <class T>
    static std::any Box(T value) {
        return std::any(std::in_place_type<Boxed<T>>, std::in_place, std::move(value));
    }

    [[nodiscard]] AsyncStatus Status() const { return _status; }
    [[nodiscard]] bool IsPending() const { return _status == AsyncStatus::Pending; }
    [[nodiscard]] const std::exception_ptr& Failure() const { return _failure; }

    /// Throws the failure, `OperationCancelled`, or `std::logic_error` while pending.
    void RequireSuccess() const;

    template <class T>
    [[nodiscard]] const T& Value() const {
        RequireSuccess();
        return std::any_cast<const Boxed<T>&>(_value).Value;
    }

    /// Each returns false, and changes nothing, when the state has settled before.
    bool Succeed(std::any value = {});
    bool Fail(std::exception_ptr failure);
    bool Cancel();
    bool SettleLike(const AsyncState& settled);

    /// Listeners run in order when the state settles, or at once when it has. Their exceptions are logged.
    void Listen(Listener listener);

private:
    template <class T>
    struct Boxed {
        Boxed(std::in_place_t, T value) : Value(std::move(value)) {}
        T Value;
    };

    bool Settle(AsyncStatus status, std::any value, std::exception_ptr failure);

    AsyncStatus _status = AsyncStatus::Pending;
    std::any _value;
    std::exception_ptr _failure;
    std::vector<Listener> _listeners;
};

/// Succeeds without a value once all parts have; otherwise settles like the first part that did not.
AsyncState::Pointer AllOf(const std::vector<AsyncState::Pointer>& parts);

/// The same, with what `collect` returns as its value.
AsyncState::Pointer AllOf(const std::vector<AsyncState::Pointer>& parts, std::function<std::any()> collect);

/// The same, with a `std::vector<T>` of the parts' values.
template <class T>
AsyncState::Pointer AllValuesOf(const std::vector<AsyncState::Pointer>& parts) {
    // A part that never settles must not be kept alive by its own listener, so values are noted as they arrive.
    auto results = std::make_shared<std::vector<AsyncState>>(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        parts[i]->Listen([results, i](const AsyncState& part) { (*results)[i].SettleLike(part); });
    }
    return AllOf(parts, [results] {
        std::vector<T> values;
        for (const AsyncState& result : *results) {
            values.push_back(result.Value<T>());
        }
        return AsyncState::Box(std::move(values));
    });
}

} // namespace Bramblewick
