#pragma once

#include "engine/ui/UiElement.h"

#include <optional>

namespace Bramblewick {

/// The root of a tree of UI objects. A screen canvas covers the screen and scales with it, so that world positions
/// below it are screen pixels. A world-space canvas stays where it is placed and is seen through the main camera, under
/// all screen canvases. A canvas inside another one does nothing unless it overrides the sorting.
class Canvas : public UiElement {
public:
    /// Early, so that other components find their rectangles sized when they are created.
    static constexpr int ExecutionOrder = -10000;

    static void Describe(Fields<Canvas>& fields);

    /// The outermost canvas at or above an object; none when there is none.
    static Ref<Canvas> RootOf(const SceneObject& object);

    /// From an object's space to screen pixels, on a canvas of either kind.
    static ScreenTransform ScreenTransformOf(const SceneObject& object);

    bool WorldSpace = false;

    /// Higher orders are drawn later and hit first. Of equal ones, the canvas enabled last is on top.
    int SortingOrder = 0;
    /// Takes an inner canvas out of its parent's order and masks, and sorts it by `SortingOrder` instead.
    bool OverrideSorting = false;
    /// Off lets pointers through everything on this canvas.
    bool Touchable = true;

    Vec2 ReferenceResolution() const { return _referenceResolution; }

    /// 0 scales with the screen's width and 1 with its height. Unless set, it is whichever keeps the whole reference
    /// resolution on the screen.
    float Match() const;
    void SetMatch(float match);

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;

    /// Sizes and scales an outermost screen canvas for the screen as it is now. Every frame does so too.
    void FitToScreen();
    bool IsRoot() const;

    void Affect(UiState& state) const override;
    bool SortsOnItsOwn() const override { return OverrideSorting; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vec2 _referenceResolution{1080, 1920};
    std::optional<float> _match;
};

} // namespace Bramblewick
