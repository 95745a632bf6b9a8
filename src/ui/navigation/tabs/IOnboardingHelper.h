#pragma once

#include "engine/data/EnumTable.h"
#include "engine/scene/SceneObject.h"
#include "ui/navigation/stack/ViewPath.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// The direction in which an onboarding arrow points at its target.
enum class ArrowDirection { Up, Down, Left, Right };

inline EnumTable DescribeEnum(ArrowDirection) {
    return {"Up", "Down", "Left", "Right"};
}

/// What the tab container needs of the onboarding overlays.
class IOnboardingHelper {
public:
    /// The onboarding package installs its own when it registers its types. With none, tabs show no overlays.
    static void Install(IOnboardingHelper* helper) { _installed = helper; }
    static IOnboardingHelper* Installed() { return _installed; }

    /// Whether the path's current step begins with `pathStep`. `value` is the number after its colon, or 0.
    virtual bool PathMatching(const ViewPathPtr& viewPath, std::string_view pathStep, int& value) = 0;
    virtual void ShowHighlightAndArrow(const Ref<SceneObject>& target, ArrowDirection direction) = 0;
    virtual void Hide() = 0;

protected:
    ~IOnboardingHelper() = default;

private:
    static inline IOnboardingHelper* _installed = nullptr;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
