#pragma once

#include "ui/navigation/actions/ActionBlock.h"
#include "ui/navigation/stack/ViewController.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// One race among the interactions of a view: the first trigger to complete wins, the others are cancelled, and the
/// winner's action runs. When the path's current step names a block, that block is forced instead.
///
///     while (!PopSignal()) {
///         ViewActions actions(CancelToken(), ViewPath(), false, false);
///         actions.AddAction(_play->NextClick(actions.Token()), [this] { return Play(); }, "PressPlay");
///         actions.AddAction<int>(WaitForLevel(actions.Token()), [this](int level) { Select(level); });
///         co_await actions.RunAsync();
///     }
class ViewActions : public Living {
public:
    using Verification = std::function<bool()>;
    using PathName = std::optional<std::string>;
    template <class T>
    using PathToResult = std::function<T(const std::string&)>;

    /// With `handlesInteractive`, a step of an interactive path waits for the player to perform it. The path may be
    /// null.
    ViewActions(CancellationToken parentToken, ViewPathPtr forcePath, bool handlesInteractive, bool deeplinkingAllowed);
    ViewActions(const ViewActions&) = delete;
    ViewActions& operator=(const ViewActions&) = delete;

    /// Cancelled when the race is decided; give it to the triggers. Throws once the race has ended.
    [[nodiscard]] CancellationToken Token() const;
    /// Already true while the forced action runs.
    [[nodiscard]] bool WasForced() const { return _wasForced; }

    /// Asked once, now, for the blocks added later. True admits them all and drops their result checks; false admits
    /// only those whose own verification holds.
    ViewActions& SetDefaultVerification(Verification defaultVerification);
    /// Awaited between the decision and the action.
    ViewActions& RunBeforeAction(ViewAction<> beforeActionFunc);

    /// A block that its verification does not admit is left out silently.
    void AddAction(Trigger<> trigger, ViewAction<> action, const Verification& verification, PathName path = {});
    void AddAction(Trigger<> trigger, ViewAction<> action, PathName path = {});
    /// Pushes the view, and is named after the view's object.
    void AddAction(Trigger<> trigger, const Ref<ViewController>& viewController, const Verification& verification = {});

    /// The action receives the trigger's value unless `verifyAfterResult` refuses it, or when forced the step's value.
    template <class T>
    void AddAction(std::type_identity_t<Trigger<T>> trigger, std::type_identity_t<ViewAction<T>> action,
                   const Verification& verification, std::type_identity_t<std::function<bool(T)>> verifyAfterResult,
                   PathName path = {}, std::type_identity_t<PathToResult<T>> pathToResultFunc = {}) {
        if (!IsValid(verification)) {
            return;
        }
        if (_defaultVerification && _defaultVerificationValue) {
            verifyAfterResult = nullptr;
        }
        AddBlock(std::move(path)).Setup<T>(trigger, action, verifyAfterResult, pathToResultFunc);
    }

    template <class T>
    void AddAction(std::type_identity_t<Trigger<T>> trigger, std::type_identity_t<ViewAction<T>> action,
                   PathName path = {}, std::type_identity_t<PathToResult<T>> pathToResultFunc = {}) {
        AddAction<T>(trigger, action, Verification(), nullptr, std::move(path), pathToResultFunc);
    }

    /// Runs the race, once. Without blocks it lasts one frame. A cancelled parent token ends it with nothing run.
    Async<> RunAsync();
    StateAwaiter<void> operator co_await() { return {RunAsync().State()}; }

private:
    [[nodiscard]] bool IsValid(const Verification& verification) const;
    ActionBlock& AddBlock(PathName path);
    [[nodiscard]] std::shared_ptr<ActionBlock> FindForcedBlock() const;
    Async<> Force(std::shared_ptr<ActionBlock> block);
    Async<> Race();
    void EndRace();

    CancellationToken _parentToken;
    std::optional<CancellationSource> _cancellationTokenSource;
    std::vector<std::shared_ptr<ActionBlock>> _actionBlocks;
    Verification _defaultVerification;
    ViewAction<> _beforeActionFunc;
    ViewPathPtr _forcePath;
    bool _handlesInteractive;
    bool _deeplinkingAllowed;
    bool _wasForced = false;
    bool _defaultVerificationValue = true;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
