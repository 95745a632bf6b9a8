/*
 * Keeps a route as a list of steps with an index into it, and runs a completion function when the
 * route is used up. `FromUrl` sets the index to -1, so the first `Consume` lands on step 0. An
 * index outside the list reads as an empty step, so a path also counts as completed before its
 * first step.
 */
#include "ui/navigation/stack/ViewPath.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

ViewPath::ViewPath(bool animated, bool interactive, bool deeplink, std::vector<std::string> path, int pathIndex)
    : _animated(animated),
      _interactive(interactive),
      _deeplink(deeplink),
      _path(std::move(path)),
      _pathIndex(pathIndex) {}

ViewPathPtr ViewPath::None() {
    return std::make_shared<ViewPath>(false, false, false, std::vector<std::string>(), 0);
}

ViewPathPtr ViewPath::FromUrl(std::string_view url, bool animated, bool interactive, bool deeplink) {
    return std::make_shared<ViewPath>(animated, interactive, deeplink, Text::Split(url, '/'), -1);
}

bool ViewPath::StepNames(std::string_view step, std::string_view name) {
    // For the name "SelectTab", "SelectTab:1" matches because a colon stands at index 9, while
    // "SelectTabs" does not. The size test comes first and keeps that index inside the step.
    return step.starts_with(name) && (step.size() == name.size() || step[name.size()] == ':');
}

std::optional<std::string> ViewPath::StepValue(std::string_view step) {
    const std::vector<std::string> pieces = Text::Split(step, ':');
    return pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt;
}

int ViewPath::NumberValue(const std::string& value) {
    return Text::ParseInt(value).value_or(0);
}

void ViewPath::SetIndexToViewName(std::string_view viewName) {
    _pathIndex = -1;
    for (int i = 0; i < std::ssize(_path); ++i) {
        if (StepNames(_path[i], viewName)) {
            // The loop goes on after a match, so the last one wins: "Shop" in "Shop/Item/Shop"
            // gives 2.
            _pathIndex = i;
        }
    }
}

std::optional<std::string> ViewPath::CurrentStep() const {
    return _pathIndex >= 0 && _pathIndex < std::ssize(_path) ? std::optional(_path[_pathIndex]) : std::nullopt;
}

bool ViewPath::Completed() const {
    return CurrentStep().value_or("").empty();
}

Async<> ViewPath::Consume() {
    // The index moves before the test: in a path of two steps, the call made at index 1 moves to 2
    // and completes the path.
    ++_pathIndex;
    Log::Info("Consumed path step");
    if (Completed()) {
        Log::Info("Path finished");
        co_await OnComplete();
    }
}

Async<> ViewPath::OnComplete() {
    // A copy, since the function may replace itself or drop this path.
    if (const std::function<Async<>()> onComplete = _onCompleteTask) {
        co_await onComplete();
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
