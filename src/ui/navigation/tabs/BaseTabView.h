#pragma once

#include "engine/ui/OpacityGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "ui/navigation/stack/ViewController.h"

namespace Bramblewick {
class Camera;
}

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Base of tab pages. A page always lies in the container's scroll view, and is on the stack while its tab is open.
/// It is transparent while it is off the screen.
class BaseTabView : public ViewController {
public:
    static void Describe(Fields<BaseTabView>& fields);

    using ViewController::Setup;
    /// Called before the container opens its first tab.
    virtual BaseTabView& Setup() { return *this; }

    Async<> Show() override { return {}; }
    Async<> Hide() override { return {}; }
    /// Waits for the pop signal.
    Async<std::any> Behaviour() override;

    /// Lets the page's own scroll view pass sideways drags on to the container's. Only the first call acts.
    void SetParentScrollRect(const Ref<ScrollView>& scrollRect);
    /// In screen pixels.
    [[nodiscard]] Rect GetRectTransformBounds(const Transform& transform) const;
    void SetVisible(bool /*visible*/) {}

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<ScrollView> scrollConflictManager;
    Ref<OpacityGroup> canvasGroup;
    bool _parentScrollViewSet = false;
    Rect _screenRect;
    /// None on a screen canvas, where world positions are pixels already.
    Ref<Camera> _camera;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
