#include "ui/onboarding/overlays/OnboardingHelper.h"

#include "ui/navigation/stack/ViewPath.h"
#include "ui/onboarding/overlays/OnboardingArrow.h"
#include "ui/onboarding/overlays/OnboardingHighlight.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem::OnboardingHelper {

namespace {

class TabOverlays final : public IOnboardingHelper {
public:
    bool PathMatching(const ViewPathPtr& viewPath, std::string_view pathStep, int& value) override {
        return OnboardingHelper::PathMatching(viewPath, pathStep, value);
    }
    void ShowHighlightAndArrow(const Ref<SceneObject>& target, ArrowDirection direction) override {
        OnboardingHelper::ShowHighlightAndArrow(target, direction);
    }
    void Hide() override { OnboardingHelper::Hide(); }
};

std::optional<std::string> CurrentStepOf(const ViewPathPtr& viewPath) {
    return viewPath ? viewPath->CurrentStep() : std::nullopt;
}

} // namespace

void ShowHighlightAndArrow(const Ref<SceneObject>& rectTransform, ArrowDirection arrowDirection) {
    ShowArrow(rectTransform, arrowDirection);
    ShowHighlight(rectTransform);
}

void ShowArrow(const Ref<SceneObject>& rectTransform, ArrowDirection arrowDirection) {
    if (const Ref<OnboardingArrow> arrow = OnboardingArrow::Instance()) {
        arrow->Show(arrowDirection, rectTransform);
    }
}

void ShowHighlight(const Ref<SceneObject>& rectTransform) {
    if (const Ref<OnboardingHighlight> highlight = OnboardingHighlight::Instance()) {
        highlight->Show(rectTransform, /*animateSize=*/false);
    }
}

void ShowHighlight(const std::vector<Ref<SceneObject>>& objects) {
    if (const Ref<OnboardingHighlight> highlight = OnboardingHighlight::Instance()) {
        highlight->Show(objects);
    }
}

void Hide() {
    if (const Ref<OnboardingArrow> arrow = OnboardingArrow::Instance()) {
        arrow->Hide();
    }
    if (const Ref<OnboardingHighlight> highlight = OnboardingHighlight::Instance()) {
        highlight->Hide();
    }
}

bool PathMatching(const ViewPathPtr& viewPath, std::string_view pathStep) {
    const std::optional<std::string> step = CurrentStepOf(viewPath);
    return step == pathStep || step == std::string(pathStep) + ':';
}

bool PathMatching(const ViewPathPtr& viewPath, std::string_view pathStep, std::optional<std::string>& value) {
    value.reset();
    const std::optional<std::string> step = CurrentStepOf(viewPath);
    if (!step || !step->starts_with(pathStep)) {
        return false;
    }
    value = ViewPath::StepValue(*step);
    return true;
}

bool PathMatching(const ViewPathPtr& viewPath, std::string_view pathStep, int& value) {
    return PathMatching(viewPath, pathStep, value, &ViewPath::NumberValue);
}

void TryShowPath(const ViewPathPtr& viewPath, std::string_view pathStep, const Ref<SceneObject>& rectTransform,
                 ArrowDirection arrowDirection) {
    if (PathMatching(viewPath, pathStep)) {
        ShowHighlightAndArrow(rectTransform, arrowDirection);
    }
}

void TryShowPath(const ViewPathPtr& viewPath, std::string_view pathStep, const StringToTransform& stringToTransform,
                 ArrowDirection arrowDirection) {
    Ref<SceneObject> target;
    if (PathMatching(viewPath, pathStep, target, stringToTransform)) {
        ShowHighlightAndArrow(target, arrowDirection);
    }
}

void TryShowPath(const ViewPathPtr& viewPath, std::string_view pathStep, const std::vector<Ref<SceneObject>>& objects) {
    if (PathMatching(viewPath, pathStep)) {
        ShowHighlight(objects);
    }
}

void InstallForTabs() {
    static TabOverlays overlays;
    IOnboardingHelper::Install(&overlays);
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem::OnboardingHelper
