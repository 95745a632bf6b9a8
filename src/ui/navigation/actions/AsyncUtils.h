#pragma once

#include "engine/async/Async.h"
#include "engine/ui/controls/Button.h"

/// Waits for the behaviours of views. A cancelled token ends each of them without an error.
namespace Bramblewick::Jov::Core::AsyncNavigationSystem::AsyncUtils {

/// Seconds cut to whole milliseconds, toward zero and within the range of `int`.
int WholeMilliseconds(float seconds);

/// Waits for seconds of game time, cut to whole milliseconds (`WholeMilliseconds`). A negative time fails.
Async<> Delay(float time, CancellationToken token = {});

Async<> WaitForCancellationToken(const CancellationToken& token);

template <class T>
Async<T> WaitForCancellationToken(CancellationToken token) {
    co_await WhenCancelled(token);
    co_return T{};
}

/// The button that is clicked first, or on cancellation the first entry. Entries may be none, but it fails when all
/// are.
Async<Ref<Button>> WaitForInputButton(std::vector<Ref<Button>> buttons, CancellationToken token = {});

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem::AsyncUtils
