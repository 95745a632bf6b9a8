#pragma once

#include "engine/core/Math.h"
#include "engine/render/ScreenTransform.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Bramblewick {

class DrawList;

/// What an object on a canvas inherits from the objects above it.
struct UiState {
    /// From the object's own space to the screen.
    ScreenTransform Transform;
    /// In screen pixels.
    std::optional<Rect> Clip;
    float Opacity = 1;
    bool BlocksHits = true;

    /// How a control looks when pressed or disabled. Hit tests ignore these; the zoom applies to screen pixels.
    float Brightness = 1;
    float Greyscale = 0;
    float Zoom = 1;
    Vec2 ZoomOffset{};

    /// `Transform` with the zoom applied.
    ScreenTransform DrawnTransform() const;
    Color Shade(Color color) const;
    /// Narrows the clip to the screen bounds of a rectangle in the object's space.
    void ClipTo(const Rect& local);
};

/// A component that takes part in drawing or hit-testing a canvas while it is enabled.
class UiElement : public Component {
public:
    /// Changes the state of this object and everything below it.
    virtual void Affect(UiState&) const {}

    /// Whether the object is drawn apart from its siblings.
    virtual bool SortsOnItsOwn() const { return false; }

    /// The list's transform and clip are those of the object.
    virtual void Draw(DrawList&, const UiState&) const {}

    /// Whether a pointer at this point of the object's space hits it.
    virtual bool IsHit(Vec2) const { return false; }
};

} // namespace Bramblewick
