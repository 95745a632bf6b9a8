#pragma once

#include "ui/navigation/tabs/CustomScrollSnap.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Lets a race wait for a page change. It listens from its construction until its token is cancelled or, with
/// `callOnce`, until its first result. Built on a token that is cancelled already, its waits never end.
class ScrollSnapActionHandler : public Living {
public:
    ScrollSnapActionHandler(Ref<CustomScrollSnap> scrollSnap, const CancellationToken& cancellationToken,
                            bool callOnce);

    /// The next page reported.
    Async<int> OnInvokeAsync();
    /// Ends a pending wait as cancelled.
    void Dispose();

private:
    void OnPageChanged(int page) { core.SetResult(page); }

    Ref<CustomScrollSnap> scrollSnap;
    CancellationRegistration registration;
    bool isDisposed = false;
    bool callOnce;
    CompletionSource<int> core;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
