#pragma once

#include "ui/navigation/tabs/IOnboardingHelper.h"

/// Shows and hides the overlays, skipping any that the navigation does not know, and matches steps of paths.
namespace Bramblewick::Jov::Core::AsyncNavigationSystem::OnboardingHelper {

using StringToTransform = std::function<Ref<SceneObject>(const std::string&)>;

void ShowHighlightAndArrow(const Ref<SceneObject>& rectTransform, ArrowDirection arrowDirection);
void ShowArrow(const Ref<SceneObject>& rectTransform, ArrowDirection arrowDirection);
void ShowHighlight(const Ref<SceneObject>& rectTransform);
/// Dims the screen, and lifts these above the dim.
void ShowHighlight(const std::vector<Ref<SceneObject>>& objects);
void Hide();

/// Whether the current step is `pathStep`, alone or with a bare colon. In all of these the path may be null.
bool PathMatching(const ViewPathPtr& viewPath, std::string_view pathStep);

/// Whether the current step begins with `pathStep`. `value` is the text between its first and second colon, and none
/// when there is no match or no colon.
bool PathMatching(const ViewPathPtr& viewPath, std::string_view pathStep, std::optional<std::string>& value);

/// The same, with the text converted; the default when there is none.
template <class T>
bool PathMatching(const ViewPathPtr& viewPath, std::string_view pathStep, T& value,
                  const std::type_identity_t<std::function<T(const std::string&)>>& stringToValue) {
    std::optional<std::string> text;
    const bool matches = PathMatching(viewPath, pathStep, text);
    value = text ? stringToValue(*text) : T{};
    return matches;
}

/// The same, with 0 for anything but a number.
bool PathMatching(const ViewPathPtr& viewPath, std::string_view pathStep, int& value);

/// These show the overlays when the current step matches: exactly, or by its beginning where its value names the
/// target.
void TryShowPath(const ViewPathPtr& viewPath, std::string_view pathStep, const Ref<SceneObject>& rectTransform,
                 ArrowDirection arrowDirection);
void TryShowPath(const ViewPathPtr& viewPath, std::string_view pathStep, const StringToTransform& stringToTransform,
                 ArrowDirection arrowDirection);
void TryShowPath(const ViewPathPtr& viewPath, std::string_view pathStep, const std::vector<Ref<SceneObject>>& objects);

/// Offers these functions to the navigation's tab container.
void InstallForTabs();

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem::OnboardingHelper
