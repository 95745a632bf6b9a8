#include "ui/onboarding/overlays/OnboardingHighlight.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Lists.h"
#include "engine/ui/Canvas.h"
#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

constexpr float FadeSeconds = 0.35f;
constexpr float ShownOpacity = 0.7f;

Vec3 WorldCentreOf(const SceneObject& object) {
    return object.LocalToWorld({object.LocalRect().Center(), 0});
}

} // namespace

void OnboardingHighlight::Describe(Fields<OnboardingHighlight>& fields) {
    fields.Inherit<HandleView>()
        .Add("_canvasGroup", &OnboardingHighlight::_canvasGroup)
        .Add("_canvasGroupRect", &OnboardingHighlight::_canvasGroupRect)
        .Add("_canvasGroupFull", &OnboardingHighlight::_canvasGroupFull)
        .Add("_aboveCanvasSortingOrder", &OnboardingHighlight::_aboveCanvasSortingOrder)
        .Add("canvasChannels", &OnboardingHighlight::canvasChannels);
}

Ref<OnboardingHighlight> OnboardingHighlight::Instance() {
    return AsyncNavigation::GetView<OnboardingHighlight>();
}

void OnboardingHighlight::Show(const Ref<SceneObject>& targetTransform, bool animateSize) {
    if (!targetTransform || !Canvas::RootOf(*targetTransform)) {
        return;
    }
    const Ref<SceneObject> frame = &_canvasGroupRect->Object();
    const float seconds = animateSize ? FadeSeconds : 0;
    _framed = targetTransform;
    _frameMovement = Tweens::WorldPosition(frame, WorldCentreOf(*targetTransform), seconds);
    Tweens::SizeDelta(frame, targetTransform->Size(), seconds);
    Appear(/*dimmed=*/false);
}

void OnboardingHighlight::Show(std::vector<Ref<SceneObject>> objectsToHighlight) {
    for (const Ref<SceneObject>& object : _currentlyHighlighted) {
        if (!Lists::Contains(objectsToHighlight, object)) {
            Lower(object);
        }
    }
    for (const Ref<SceneObject>& object : objectsToHighlight) {
        if (object) {
            Lift(*object);
        }
    }
    _currentlyHighlighted = std::move(objectsToHighlight);
    Appear(/*dimmed=*/true);
}

void OnboardingHighlight::Hide() {
    visible = false;
    Tweens::Opacity(_canvasGroup, 0, FadeSeconds);
    DeactivateAfterFade().Forget();
}

void OnboardingHighlight::OnLateUpdate() {
    if (_framed && !_frameMovement.IsPlaying()) {
        _canvasGroupRect->Object().SetWorldPosition(WorldCentreOf(*_framed));
        _canvasGroupRect->Object().SetSizeDelta(_framed->Size());
    }
}

void OnboardingHighlight::Appear(bool dimmed) {
    const bool wasInactive = !Object().Active();
    const bool wasFadingOut = !std::exchange(visible, true);
    if (wasInactive) {
        _canvasGroup->SetOpacity(0);
        Object().SetActive(true);
    }
    if (wasInactive || wasFadingOut) {
        Tweens::Opacity(_canvasGroup, ShownOpacity, FadeSeconds);
    }
    Tweens::Opacity(_canvasGroupFull, dimmed ? 1 : 0, FadeSeconds);
    Tweens::Opacity(_canvasGroupRect, dimmed ? 0 : 1, FadeSeconds);
    // A dim that has faded away would still swallow the tap on the framed element.
    _canvasGroupFull->BlocksHits = dimmed;
}

void OnboardingHighlight::Lift(SceneObject& object) const {
    const Ref<Canvas> canvas = object.GetOrAdd<Canvas>();
    canvas->OverrideSorting = true;
    canvas->SortingOrder = _aboveCanvasSortingOrder;
    canvas->Touchable = true;
}

void OnboardingHighlight::Lower(const Ref<SceneObject>& object) {
    if (object) {
        DestroyNow(object->Get<Canvas>());
    }
}

Async<> OnboardingHighlight::DeactivateAfterFade() {
    co_await Seconds(FadeSeconds);
    if (visible) {
        co_return;
    }
    _canvasGroupFull->SetOpacity(0);
    _canvasGroupRect->SetOpacity(0);
    Object().SetActive(false);
    std::ranges::for_each(_currentlyHighlighted, Lower);
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
