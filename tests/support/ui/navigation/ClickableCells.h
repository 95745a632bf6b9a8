#pragma once

#include "engine/ui/controls/Button.h"
#include "ui/navigation/cells/IClickableCell.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Registers two callbacks under one owner, then clicks `button` once after each of two unregisterings, and counts
/// what they heard: 1 where an unregistering takes out one registration.
inline int ClicksWhileUnregisteringTwice(IClickableCell& cell, Bramblewick::Button& button) {
    const Living owner;
    int heard = 0;
    for (int copy = 0; copy < 2; ++copy) {
        cell.RegisterCallback({&owner, [&heard](const auto&, int) { ++heard; }});
    }
    for (int copy = 0; copy < 2; ++copy) {
        cell.UnregisterCallback({&owner, nullptr});
        button.Click();
    }
    return heard;
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
