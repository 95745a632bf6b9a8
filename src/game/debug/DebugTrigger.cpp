/*
 * Counts quick taps in a row and asks the console to show its panel, with the entry code required.
 */
#include "game/debug/DebugTrigger.h"

#include "engine/core/Time.h"
#include "game/debug/DebugConsole.h"

namespace Bramblewick {

namespace {

constexpr int TapsToOpen = 3;
constexpr double LongestGapSeconds = 0.5;

} // namespace

void DebugTrigger::EnableAt(Vec2 corner) {
    Object().SetAnchors(corner, corner);
    Object().SetPivot(corner);
    Object().SetAnchoredPosition({0, 0});
    Object().SetActive(true);
}

void DebugTrigger::OnPointerClick(const PointerEvent& /*event*/) {
    const double gap = Time::UnscaledNow() - std::exchange(_lastTapTime, Time::UnscaledNow());
    // Each gap is measured from the tap before, not from the first: taps at 10.0, 10.4 and 10.8
    // seconds count 1, 2, 3 and open the console.
    _taps = gap <= LongestGapSeconds ? _taps + 1 : 1;
    if (_taps == TapsToOpen) {
        _taps = 0;
        DebugConsole::Instance()->ShowPanel(true);
    }
}

} // namespace Bramblewick
