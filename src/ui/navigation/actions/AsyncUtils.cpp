/*
 * Wraps engine waits so that a cancelled token ends them as a normal completion; a caller that
 * must tell the two apart has to look at the token itself.
 */
#include "ui/navigation/actions/AsyncUtils.h"

#include "engine/core/Numbers.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

int AsyncUtils::WholeMilliseconds(float seconds) {
    // 1.2345 seconds becomes 1234.
    return ClampCast<int>(seconds * 1000.0f);
}

Async<> AsyncUtils::Delay(float time, CancellationToken token) {
    try {
        co_await DelayMilliseconds(WholeMilliseconds(time), token);
    } catch (const OperationCancelled&) {
        co_return;
    }
}

Async<> AsyncUtils::WaitForCancellationToken(const CancellationToken& token) {
    return WhenCancelled(token);
}

Async<Ref<Button>> AsyncUtils::WaitForInputButton(std::vector<Ref<Button>> buttons, CancellationToken token) {
    std::vector<Ref<Button>> present;
    std::vector<Async<>> clicks;
    // Both lists skip missing entries and grow together, so the index of the winning click finds
    // its button: with none, A, B a click on B gives 1.
    for (const Ref<Button>& button : buttons) {
        if (button) {
            present.push_back(button);
            clicks.push_back(button->NextClick(token));
        }
    }
    try {
        co_return present[co_await WhenAny(clicks)];
    } catch (const OperationCancelled&) {
        co_return buttons.front();
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
