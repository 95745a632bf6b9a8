/*
 * Makes a tab page transparent while it lies beyond the left or right edge of the screen.
 * `OnStart` picks the camera once, and `OnUpdate` then turns the page's corners into a pixel
 * rectangle and compares it with the current screen width. Only the opacity changes, so the page
 * stays active and keeps updating.
 */
#include "ui/navigation/tabs/BaseTabView.h"

#include "engine/render/Screen.h"
#include "engine/render/world/Camera.h"
#include "engine/ui/Canvas.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void BaseTabView::Describe(Fields<BaseTabView>& fields) {
    fields.Inherit<ViewController>()
        .Add("scrollConflictManager", &BaseTabView::scrollConflictManager)
        .Add("canvasGroup", &BaseTabView::canvasGroup);
}

Async<std::any> BaseTabView::Behaviour() {
    co_await WhenCancelled(CancelToken());
    Pop();
    co_return {};
}

void BaseTabView::SetParentScrollRect(const Ref<ScrollView>& scrollRect) {
    // The flag is set only when there is a manager, so a call made without one does not use up the
    // single chance.
    if (scrollConflictManager && !std::exchange(_parentScrollViewSet, true)) {
        scrollConflictManager->SetOuterView(scrollRect);
    }
}

Rect BaseTabView::GetRectTransformBounds(const Transform& transform) const {
    const std::array<Vec3, 4> corners = transform.WorldCorners();
    Vec3 min = corners.front();
    Vec3 max = corners.front();
    for (const Vec3& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    if (_camera) {
        min = _camera->WorldToScreen(min);
        max = _camera->WorldToScreen(max);
    }
    return {Vec2(min), Vec2(max - min)};
}

void BaseTabView::OnStart() {
    _screenRect = {{}, Screen::Size()};
    const Ref<Canvas> canvas = Canvas::RootOf(Object());
    _camera = canvas && canvas->WorldSpace ? Camera::Main() : nullptr;
}

void BaseTabView::OnUpdate() {
    // A window can be widened, which moves the pages beyond its former right edge.
    _screenRect.Size = Screen::Size();
    const Rect bounds = GetRectTransformBounds(Object());
    // Both tests are strict: on a screen 1080 wide, a page starting at 1080 keeps its opacity, and
    // one starting at 1081 loses it.
    const bool offScreen = bounds.Min.x > _screenRect.Width() || bounds.Max().x < 0;
    canvasGroup->SetOpacity(offScreen ? 0.0f : 1.0f);
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
