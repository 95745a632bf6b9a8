/*
 * Turns the page change event of a scroll snap into a result that can be awaited. The constructor
 * subscribes and ties `Dispose` to the token, and each reported page completes the current `core`.
 */
#include "ui/navigation/tabs/ScrollSnapActionHandler.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

ScrollSnapActionHandler::ScrollSnapActionHandler(Ref<CustomScrollSnap> scrollSnap,
                                                 const CancellationToken& cancellationToken, bool callOnce)
    : scrollSnap(std::move(scrollSnap)), isDisposed(cancellationToken.IsCancelled()), callOnce(callOnce) {
    if (!isDisposed) {
        this->scrollSnap->onPageChange.Add(this, &ScrollSnapActionHandler::OnPageChanged);
        registration = cancellationToken.Register([this] { Dispose(); });
    }
}

Async<int> ScrollSnapActionHandler::OnInvokeAsync() {
    // A fresh source drops any page reported before this wait.
    core = {};
    const int page = co_await core;
    if (callOnce) {
        Dispose();
    }
    co_return page;
}

void ScrollSnapActionHandler::Dispose() {
    // Both `callOnce` and the token can lead here, and only the first call acts.
    if (std::exchange(isDisposed, true)) {
        return;
    }
    registration.Dispose();
    if (scrollSnap) {
        scrollSnap->onPageChange.Remove(this, &ScrollSnapActionHandler::OnPageChanged);
    }
    core.SetCancelled();
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
