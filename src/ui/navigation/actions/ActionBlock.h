#pragma once

#include "ui/navigation/actions/Trigger.h"

#include <optional>
#include <string>

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// One pair of trigger and action in a race of `ViewActions`, which owns it through a `std::shared_ptr`.
/// A trigger may complete long after the block is gone.
class ActionBlock : public Living, public std::enable_shared_from_this<ActionBlock> {
public:
    /// Without a name it can win a race, but never be forced.
    explicit ActionBlock(std::optional<std::string> pathName) : _pathName(std::move(pathName)) {}

    [[nodiscard]] const std::optional<std::string>& PathName() const { return _pathName; }

    ActionBlock& Setup(Trigger<> trigger, ViewAction<> action);

    /// The last two may be empty.
    template <class T>
    ActionBlock& Setup(Trigger<T> trigger, ViewAction<T> action, std::function<bool(T)> verifyAfterResult,
                       std::function<T(const std::string&)> pathToResultFunc) {
        _pathToActionFunc = [action, pathToResultFunc](const std::string& value) {
            return action(pathToResultFunc ? pathToResultFunc(value) : T{});
        };
        _interactionFunc = [=, this] {
            ContinueAfter(trigger.Start(cancellationToken), [=, this](const AsyncState& delivered) {
                const T& result = delivered.Value<T>();
                _resultMatchesForcePath = [=](const std::string& value) {
                    return !pathToResultFunc || result == pathToResultFunc(value);
                };
                if (verifyAfterResult) {
                    _verifyAfterResultFunc = [=] { return verifyAfterResult(result); };
                }
                _actionFunc = [=] { return action(result); };
                Invoke();
            });
        };
        return *this;
    }

    /// Cancelling the token disposes the block.
    ActionBlock& SetCancellationToken(const CancellationToken& token);

    /// Starts the trigger, and yields `GetResult` once that has succeeded or the block is disposed.
    Async<ViewAction<>> OnInvokeAsync();
    /// The action, or none when the result check refuses the trigger's value.
    [[nodiscard]] ViewAction<> GetResult() const;

    /// Runs the action with the value of a path step.
    Async<> ForceGetActionTask(const std::string& path) const;
    [[nodiscard]] bool ResultMatchesForcePath(const std::string& path) const;

    void Dispose();

private:
    /// The continuation runs only when the trigger succeeds while the block still waits.
    void ContinueAfter(const Async<>& trigger, AsyncState::Listener continuation);
    void Invoke() { core.SetResult(); }

    CancellationToken cancellationToken;
    CancellationRegistration registration;
    bool isDisposed = false;
    std::function<void()> _interactionFunc;
    ViewAction<> _actionFunc;
    ViewAction<std::string> _pathToActionFunc;
    std::function<bool()> _verifyAfterResultFunc;
    std::function<bool(const std::string&)> _resultMatchesForcePath;
    CompletionSource<> core;
    std::optional<std::string> _pathName;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
