#pragma once

#include "engine/async/Async.h"

#include <optional>
#include <string>

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

class ViewPath;
/// Paths are shared, since a completion function may replace the current one while it is being consumed.
using ViewPathPtr = std::shared_ptr<ViewPath>;

/// A route through the screens, such as "SceneSwitcherView/SelectTab:1", with an index on the current step.
/// A step names a view, or an action of a view with an optional value after a colon.
class ViewPath {
public:
    ViewPath(bool animated, bool interactive, bool deeplink, std::vector<std::string> path, int pathIndex);

    /// The path without steps.
    static ViewPathPtr None();
    /// Splits at every "/", keeping empty steps. The index starts before the first step.
    static ViewPathPtr FromUrl(std::string_view url, bool animated, bool interactive, bool deeplink);

    /// Whether the step is `name`, alone or followed by a colon.
    static bool StepNames(std::string_view step, std::string_view name);
    /// The text between the first and the second colon of a step; none when it has no colon.
    static std::optional<std::string> StepValue(std::string_view step);
    /// A value read as a number, such as a tab index: 0 for anything but a decimal integer.
    static int NumberValue(const std::string& value);

    [[nodiscard]] bool Animated() const { return _animated; }
    /// Views that can do so let the player perform the steps of an interactive path.
    [[nodiscard]] bool Interactive() const { return _interactive; }
    /// The path came from outside the program, and forces only actions that allow it.
    [[nodiscard]] bool Deeplink() const { return _deeplink; }
    [[nodiscard]] const std::vector<std::string>& Path() const { return _path; }

    /// Runs after every `Consume` that ends past the last step or on an empty one.
    void SetOnComplete(std::function<Async<>()> onComplete) { _onCompleteTask = std::move(onComplete); }
    void SetIndex(int index) { _pathIndex = index; }
    /// Moves to the last step that names the view, or before the first step when none does.
    void SetIndexToViewName(std::string_view viewName);

    [[nodiscard]] std::optional<std::string> CurrentStep() const;
    [[nodiscard]] bool Completed() const;

    Async<> Consume();
    Async<> OnComplete();

private:
    bool _animated;
    bool _interactive;
    bool _deeplink;
    std::vector<std::string> _path;
    int _pathIndex;
    std::function<Async<>()> _onCompleteTask;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
