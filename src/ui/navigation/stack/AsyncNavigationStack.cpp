/*
 * Carries a view through its time on the stack. `RunOnStack` suspends the current view and stacks
 * the new one in `OpenLevel`, shows it, runs its behaviour and, if the pop signal is set by then,
 * hands it to `Pop`, which hides it and lets `LeaveStack` resume the view below. `OpenLevel` adds
 * one entry each to `_viewStack` and `_inTransitionStack`, and `LeaveStack` removes one from each,
 * so the two must change together. When showing or hiding fails, `EvictAfter` still takes the view
 * off before the error goes on to the caller.
 */
#include "ui/navigation/stack/AsyncNavigation.h"

#include "engine/core/Log.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

Ref<ViewController> AsyncNavigation::CurrentView() const {
    return _viewStack.empty() ? nullptr : _viewStack.back();
}

Ref<ViewController> AsyncNavigation::PreviousView() const {
    // With a single view this is that view itself, and with none it is null.
    return _viewStack.size() < 2 ? CurrentView() : _viewStack[_viewStack.size() - 2];
}

bool AsyncNavigation::InTransition() const {
    // No flags counts as being in transition. That is what stops `Pop` on an empty stack, where
    // `HasPopSignal` is true as well.
    return _inTransitionStack.empty() || _inTransitionStack.back();
}

bool AsyncNavigation::HasPopSignal() const {
    // A view that was destroyed on the stack has to leave it too.
    const Ref<ViewController> view = CurrentView();
    return !view || view->PopSignal();
}

std::vector<std::string> AsyncNavigation::GetStackNames() const {
    std::vector<std::string> names;
    for (const Ref<ViewController>& view : _viewStack) {
        // A destroyed view gives an empty name, not a gap, so indexes still match the stack
        // positions.
        names.push_back(view ? view->Object().Name() : "");
    }
    return names;
}

// Counts from the bottom of the stack, which is 0, and gives the lowest match, or -1 if there is
// none.
int AsyncNavigation::IndexOfViewInStack(std::string_view viewName) const {
    const auto found = std::ranges::find_if(
        _viewStack, [viewName](const Ref<ViewController>& view) { return view && view->Object().Name() == viewName; });
    return found == _viewStack.end() ? -1 : static_cast<int>(found - _viewStack.begin());
}

Async<std::any> AsyncNavigation::RunOnStack(Ref<ViewController> view, ShowError showError) {
    if (view == CurrentView()) {
        co_return {};
    }
    // Left outside the `try`: if it fails it undoes its own changes, and the view is not on the
    // stack yet, so there is nothing to evict.
    co_await OpenLevel(view);

    // The error is kept for later because a `catch` block cannot contain `co_await`.
    std::exception_ptr failure;
    try {
        co_await ShowOnTop(view, showError);
    } catch (...) {
        failure = std::current_exception();
    }
    _viewToBePushed = nullptr;
    if (failure) {
        // This rethrows, so the behaviour of a view that failed to show does not start.
        co_await EvictAfter(failure, view);
    }

    // Both flags make `Pop` return early while the behaviour runs, so an `AsyncPop` from inside it
    // only sends the signal and the removal happens below. `BehaviourRunning` alone would not do:
    // a nested push sets it to false on its way out, while the outer behaviour is still running.
    SetInTransition(true);
    BehaviourRunning = true;
    const std::any result = co_await RunBehaviour(view);
    BehaviourRunning = false;
    SetInTransition(false);

    if (HasPopSignal()) {
        co_await Pop(CurrentView());
    }
    co_return result;
}

Async<> AsyncNavigation::OpenLevel(Ref<ViewController> view) {
    _viewToBePushed = view;
    _previousActiveView = CurrentView();
    _inTransitionStack.push_back(true);
    try {
        co_await RunTransition(_previousActiveView, &ViewController::Suspend, &ViewController::OnSuspendEvent);
        // `CurrentView` is still the view below, as the new one joins the stack only at the end.
        // Linking to its token lets a `PopHierarchy` there close this view too.
        view->CreateLinkedCancellationTokens(CurrentView()->HierarchyCancelToken());
    } catch (...) {
        _inTransitionStack.pop_back();
        _viewToBePushed = nullptr;
        throw;
    }
    _viewStack.push_back(view);
}

Async<> AsyncNavigation::ShowOnTop(Ref<ViewController> view, ShowError showError) {
    EnsureInstantiatedViewOnTop(*view);
    viewControllerPushed.Raise();
    co_await RunTransition(
        view, [showError](ViewController& shown) { return StartShow(shown, showError); }, &ViewController::OnShowEvent);
    // Comes after the show has finished, so the views below are still drawn while this one
    // appears.
    if (view->Properties().hideViewsBelow) {
        HideViewsBelow();
    }
}

Async<> AsyncNavigation::StartShow(ViewController& view, ShowError showError) {
    if (showError == ShowError::Fails) {
        return view.Show();
    }
    try {
        const Async<> show = view.Show();
        // A show that failed before its first wait holds its error instead of throwing it; reading
        // the result brings it out here to be logged. One that fails later still throws at the
        // `co_await` in `RunTransition`, whatever `showError` says.
        if (show.IsDone()) {
            show.Result();
        }
        return show;
    } catch (const std::exception& error) {
        LogInFull(error);
        return {};
    }
}

Async<> AsyncNavigation::RunTransition(Ref<ViewController> view, Transition transition,
                                       Event<> ViewController::* started) {
    SetInTransition(true);
    const Async<> running = _currentViewTask = transition(*view);
    ((*view).*started).Raise();
    co_await running;
    // Not reached when the transition throws. Each caller's error path then drops the level's flag
    // altogether.
    SetInTransition(false);
}

Async<std::any> AsyncNavigation::RunBehaviour(Ref<ViewController> view) {
    // Copied first, since the view may be destroyed before the warning below needs its name.
    const std::string name = view->Object().Name();
    std::any result;
    try {
        if (const ViewPathPtr path = _viewPath; !path->Completed() && path->CurrentStep() == name) {
            co_await path->Consume();
        }
        const Async<std::any> behaviour = view->Behaviour();
        _currentViewTask = behaviour;
        result = co_await behaviour;
        if (const auto afterBehaviour = view->AfterBehaviourFunc()) {
            co_await afterBehaviour();
        }
    } catch (...) {
        Log::Exception(std::current_exception());
        Log::Warning("Error in {0} behaviour. Closing view!", name);
        if (view) {
            // The error goes no further than this. It becomes a pop signal, so `RunOnStack` closes
            // the view and its pusher gets a result as usual, empty if the behaviour itself
            // failed.
            view->PopHierarchy();
        }
    }
    co_return result;
}

Async<> AsyncNavigation::Pop(Ref<ViewController> view) {
    if (InTransition() || BehaviourRunning || view != CurrentView() || !HasPopSignal()) {
        co_return;
    }
    _previousActiveView = view;

    std::exception_ptr failure;
    try {
        // Revealed before the hide starts, so the views below are already drawn while this one
        // goes away.
        if (view && view->Properties().hideViewsBelow) {
            RevealViewsBelow();
        }
        if (view && view->RunTransitions()) {
            co_await RunTransition(view, &ViewController::Hide, &ViewController::OnHideEvent);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    co_await (failure ? EvictAfter(failure, view) : LeaveStack(view));
}

Async<> AsyncNavigation::LeaveStack(Ref<ViewController> view) {
    // Removed before the event is raised, so its handlers already see the view below as the
    // current one.
    _viewStack.pop_back();
    Log::Guarded([this] { viewControllerPopped.Raise(); });
    if (view) {
        view->FinishPop();
    }
    try {
        // A covered view that was closed with `CloseInBackground` has its transitions off. It is
        // not resumed, and stays inactive until it is popped itself.
        if (const Ref<ViewController> below = CurrentView(); below && below->RunTransitions()) {
            co_await RunTransition(below, &ViewController::Resume, &ViewController::OnResumeEvent);
        }
    } catch (...) {
        _inTransitionStack.pop_back();
        throw;
    }
    // Dropped only after the resume: `InTransition` reads the last flag, and from here on that is
    // the one of the level below.
    _inTransitionStack.pop_back();
}

Async<> AsyncNavigation::EvictAfter(std::exception_ptr failure, Ref<ViewController> view) {
    if (view) {
        view->Object().SetActive(false);
    }
    try {
        co_await LeaveStack(view);
    } catch (...) {
        // Only logged, so that the caller gets the first failure and not this later one.
        Log::Exception(std::current_exception());
    }
    std::rethrow_exception(failure);
}

void AsyncNavigation::HideViewsBelow() {
    // Written as `i + 1 < size`, because `size - 1` would wrap around on an empty stack.
    for (size_t i = 0; i + 1 < _viewStack.size(); ++i) {
        if (_viewStack[i]) {
            _viewStack[i]->SetRenderingEnabled(false);
        }
    }
}

void AsyncNavigation::RevealViewsBelow() {
    // Goes down from the view under the top one and stops at the first that hides what lies below
    // it. With A, B, C, D stacked and B and D hiding, popping D enables C, then B, and leaves A
    // hidden. A view that is itself closing is skipped and does not stop the walk.
    for (auto i = std::ssize(_viewStack) - 2; i >= 0; --i) {
        const Ref<ViewController> view = _viewStack[i];
        if (!view || view->PopSignal()) {
            continue;
        }
        view->SetRenderingEnabled(true);
        if (view->Properties().hideViewsBelow) {
            return;
        }
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
