/*
 * Runs a tabbed pager as one long coroutine. Each pass of the loop in Behaviour pushes the current
 * tab's page, then holds races between a tab button, a swipe and the page's own end until that
 * page is marked finished. The winning action changes at most _currentTab, and the next pass reads
 * it to open the right page. _openPage is the state that the pass, the race and the final cleanup
 * share.
 */
#include "ui/navigation/tabs/TabContainerView.h"

#include "engine/core/Log.h"
#include "ui/navigation/actions/AsyncUtils.h"
#include "ui/navigation/actions/ViewActions.h"
#include "ui/navigation/stack/ViewPath.h"
#include "ui/navigation/tabs/BaseTabView.h"
#include "ui/navigation/tabs/IOnboardingHelper.h"
#include "ui/navigation/tabs/ScrollSnapActionHandler.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

constexpr const char* SelectTabStep = "SelectTab";
constexpr float BarSeconds = 0.3f;
constexpr float PauseAfterForcedTab = 0.5f;

} // namespace

void TabContainerView::Describe(Fields<TabContainerView>& fields) {
    fields.Inherit<ViewController>()
        .Add("tabViews", &TabContainerView::_tabViews)
        .Add("tabBar", &TabContainerView::_tabBar)
        .Add("currentTab", &TabContainerView::_currentTab)
        .Add("scrollSnap", &TabContainerView::_scrollSnap)
        .Add("scrollRect", &TabContainerView::_scrollRect);
}

void TabContainerView::SetScrollEnabled(bool scrollEnabled) {
    _scrollRect->SetEnabled(scrollEnabled);
    _scrollSnap->UseFastSwipe = scrollEnabled;
    _tabBar->UpdateEnabledState();
    // The base CanSelectTab returns this flag, so turning scrolling off also blocks selection by
    // button.
    _scrollEnabled = scrollEnabled;
}

Async<std::any> TabContainerView::Behaviour() {
    SetScrollEnabled(true);
    _tabBar->SetSelectedTab(_currentTab, 0).Forget();
    SetUpPages();
    _scrollSnap->SetStartingPage(_currentTab);
    co_await Until([this] { return _scrollSnap->initialized; });
    Log::Info("Setting page to: {0}", _currentTab);

    // The exception is stored because C++ forbids co_await inside a catch block, and the cleanup
    // below has to wait for the page to close.
    std::exception_ptr failure;
    try {
        // The check for an empty list also protects the clamp in RunSelectionPass, whose upper
        // bound would be -1 without any tab.
        while (!_tabViews.empty() && !CancelToken().IsCancelled()) {
            co_await RunSelectionPass();
            // Waiting a frame keeps a page that ends at once from spinning this loop within a
            // single frame.
            co_await NextFrame();
        }
    } catch (...) {
        failure = std::current_exception();
    }

    // The push that follows this behaviour pops whatever is on top, so the page and its popups have to be gone.
    if (!_openPage.Push.IsDone()) {
        co_await CloseOpenPage();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    Pop();
    co_return {};
}

void TabContainerView::SetUpPages() {
    for (const ViewHandlePtr& handle : _tabViews) {
        if (!handle) {
            // Checking every handle up front lets RunSelectionPass use one without testing it
            // again.
            throw std::logic_error("A tab of " + Object().Name() + " has no view handle");
        }
        if (const Ref<BaseTabView> page = handle->View<BaseTabView>()) {
            page->Setup();
            page->SetParentScrollRect(_scrollRect);
        }
    }
}

Async<> TabContainerView::RunSelectionPass() {
    _tabBar->SetSelectedTab(_currentTab, BarSeconds).Forget();
    if (_scrollSnap->StartingPage() != _currentTab) {
        // No race heard the swipe that came between two passes.
        _scrollSnap->ChangePage(_currentTab);
    }
    // The index is forced into the list: with two tabs, the default _currentTab of 2 opens page 1.
    const int pageIndex = std::clamp(_currentTab, 0, static_cast<int>(_tabViews.size()) - 1);
    const Ref<ViewController> page = _tabViews[pageIndex]->View<ViewController>();
    // Replacing the whole record also resets Finished to false, without which the loop below would
    // not run for the new page.
    _openPage = {.View = page, .Push = page->Push()};
    OnTabSelected(_currentTab);
    PointAtRequestedTab();
    while (!_openPage.Finished && !CancelToken().IsCancelled()) {
        co_await RunRace();
    }
}

void TabContainerView::PointAtRequestedTab() const {
    IOnboardingHelper* onboarding = IOnboardingHelper::Installed();
    int tabIndex = 0;
    if (onboarding && ViewPath()->Interactive() && onboarding->PathMatching(ViewPath(), SelectTabStep, tabIndex)) {
        onboarding->ShowHighlightAndArrow(_tabBar->GetTabTransform(tabIndex), ArrowDirection::Down);
    }
}

Async<> TabContainerView::RunRace() {
    const CancellationSource raceSource = CancellationSource::Linked(CancelToken());
    ScrollSnapActionHandler swipe(_scrollSnap, raceSource.Token(), /*callOnce=*/true);
    const auto canSelect = [this](int tabIndex) { return CanSelectTab(tabIndex); };

    ViewActions actions(CancelToken(), ViewPath(), /*handlesInteractive=*/true, /*deeplinkingAllowed=*/true);
    const auto slideToTab = [this, &actions](int tabIndex) { return SlideToTab(tabIndex, actions.WasForced()); };
    // A swipe has already moved the pager, so only the index is recorded. A button has to move the
    // pager as well, which SlideToTab does.
    const auto followSwipe = [this](int tabIndex) { _currentTab = tabIndex; };
    actions.RunBeforeAction([this] { return CloseOpenPage(); });
    actions.AddAction<int>(_tabBar->WaitForTabButton(actions.Token()), slideToTab, nullptr, canSelect, SelectTabStep,
                           &ViewPath::NumberValue);
    actions.AddAction<int>(swipe.OnInvokeAsync(), followSwipe, nullptr, canSelect);
    // The page's own end takes part with an empty action. It leaves _currentTab alone, so the next
    // pass pushes the same tab again.
    actions.AddAction(_openPage.Push, [] {});
    // The swipe's wait ends only with the race's token, so a failed race must cancel it too.
    try {
        co_await actions.RunAsync();
    } catch (...) {
        raceSource.Cancel();
        throw;
    }
    raceSource.Cancel();
}

Async<> TabContainerView::CloseOpenPage() {
    _openPage.Finished = true;
    if (_openPage.View) {
        _openPage.View->PopHierarchy();
    }
    // This is a plain function, not a coroutine: the flag and the pop take effect during the call,
    // and the caller then waits for the push itself to end.
    return _openPage.Push;
}

Async<> TabContainerView::SlideToTab(int tabIndex, bool forced) {
    _currentTab = tabIndex;
    _scrollSnap->ChangePage(_currentTab);
    // A forced selection clears the onboarding highlight and holds the race open for half a
    // second, which delays the push of the new page.
    if (forced) {
        if (IOnboardingHelper* onboarding = IOnboardingHelper::Installed()) {
            onboarding->Hide();
        }
        co_await AsyncUtils::Delay(PauseAfterForcedTab);
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
