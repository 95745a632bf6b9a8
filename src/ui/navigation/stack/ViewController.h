#pragma once

#include "engine/core/Text.h"
#include "ui/navigation/handles/BaseHandleView.h"
#include "ui/navigation/stack/ViewPath.h"

#include <any>

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// The parameters of `ViewController::Setup`.
using ViewData = std::vector<std::any>;

struct ViewControllerProperties {
    /// The back key closes the view while it is the current one. Never set it on the root view.
    bool closeWithAndroidBackButton = false;
    /// Never set it on a view that starts inactive: its first `Show` would create it, and so hide it again.
    bool disableOnAwake = false;
    bool centerOnAwake = false;
    bool hideOnSuspend = false;
    /// The views below are told to stop rendering while this one is on the stack.
    bool hideViewsBelow = false;
    ViewHandlePtr handle;

    static void Describe(Fields<ViewControllerProperties>& fields);
};

/// Base of every screen and popup on the navigation stack. Its whole interaction is one `Behaviour`.
///
/// Closing is cooperative: the pop signal cancels `CancelToken`, the behaviour notices and returns, and the push that
/// started it then pops the view. Push views from the current view's behaviour, one at a time, and await them.
class ViewController : public BaseHandleView {
public:
    static void Describe(Fields<ViewController>& fields);

    /// Raised right after the matching transition has started.
    Event<> OnShowEvent;
    Event<> OnResumeEvent;
    Event<> OnHideEvent;
    Event<> OnSuspendEvent;

    [[nodiscard]] ViewControllerProperties& Properties() { return _viewProperties; }
    [[nodiscard]] const ViewControllerProperties& Properties() const { return _viewProperties; }

    void RegisterInstance() override;

    /// Takes parameters ahead of a push. The base ignores them.
    virtual ViewController& Setup(const ViewData& data);
    virtual Async<> Show();
    virtual Async<> Hide();
    virtual Async<> Suspend();
    virtual void SetRenderingEnabled(bool /*enabled*/) {}
    virtual Async<> Resume();
    /// A view whose behaviour returns without the pop signal, as the base's does, stays stacked until `AsyncPop`.
    virtual Async<std::any> Behaviour();

    /// Completes when the behaviour has returned and, if the view was asked to close, it has left the stack.
    Async<> Push();

    /// The same, with the behaviour's result when that is exactly a `T`, and else the default.
    template <class T>
    Async<T> PushForResult() {
        return ResultAs<T>(PushForAnyResult());
    }

    /// Asks the view to close, if it is the current one.
    void Pop();
    /// The same, and removes a view whose behaviour has returned already.
    Async<> AsyncPop();
    /// Asks the view and all above it to close, wherever it is.
    void PopHierarchy();
    /// Asks only this view to close, and hides it at once.
    void CloseInBackground();

    /// The next push awaits this right after the behaviour.
    ViewController& AfterBehaviour(std::function<Async<>()> afterBehaviour);

    /// False before the first push, and true from the request to close until the next push.
    [[nodiscard]] bool PopSignal() const;
    [[nodiscard]] bool RunTransitions() const { return _runTransitions; }
    /// Throws between a pop and the next push.
    [[nodiscard]] CancellationToken HierarchyCancelToken() const { return TokenOf(_hiererchyCancellationTokenSource); }

    /// The navigation calls these two when the view joins and leaves the stack.
    void CreateLinkedCancellationTokens(const CancellationToken& token);
    void FinishPop();

    /// Reads one parameter. A missing or mistyped one gives the default and false, and is logged.
    template <class T>
    static bool GetParamSafe(const ViewData& data, int index, T& output) {
        const T* value = index >= 0 && index < std::ssize(data) ? std::any_cast<T>(&data[index]) : nullptr;
        output = value ? *value : T{};
        if (!value) {
            if constexpr (std::is_arithmetic_v<T>) {
                LogMissingParam(Text::From(output));
            } else {
                LogMissingParam("");
            }
        }
        return value != nullptr;
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    /// Cancelled by the pop signal. Throws between a pop and the next push.
    [[nodiscard]] CancellationToken CancelToken() const { return TokenOf(_internalCancellationTokenSource); }
    /// The navigation's current path.
    [[nodiscard]] static ViewPathPtr ViewPath();

    Async<> WaitForPop();
    /// Waits for milliseconds of game time. A cancelled token ends it early, without an error.
    Async<> Delay(int duration, CancellationToken token);

private:
    friend class AsyncNavigation;

    template <class T>
    static Async<T> ResultAs(Async<std::any> push) {
        const std::any result = co_await push;
        const T* value = std::any_cast<T>(&result);
        co_return value ? *value : T{};
    }

    static void LogMissingParam(std::string_view defaultOutput);

    [[nodiscard]] const std::function<Async<>()>& AfterBehaviourFunc() const { return _afterBehaviourFunc; }
    [[nodiscard]] CancellationToken TokenOf(const std::optional<CancellationSource>& source) const;
    [[nodiscard]] bool IsCurrent() const;
    [[nodiscard]] bool RefusesPush() const;
    Async<std::any> PushForAnyResult();

    ViewControllerProperties _viewProperties;
    /// Linked to the view below, and passed on to the view above.
    std::optional<CancellationSource> _hiererchyCancellationTokenSource;
    /// Linked to the hierarchy source, and reaches this view only.
    std::optional<CancellationSource> _internalCancellationTokenSource;
    bool _sourcesReleased = false;
    bool _runTransitions = true;
    std::function<Async<>()> _afterBehaviourFunc;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
