#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Bramblewick {

class SceneObject;

/// Positions are screen pixels from the bottom left corner.
struct PointerEvent {
    /// The id of the touch; 0 for the mouse.
    int PointerId = 0;
    Vec2 Position{};
    /// Movement since the previous frame.
    Vec2 Delta{};
    Vec2 PressPosition{};
    /// Notches, for a wheel event.
    Vec2 Wheel{};
    /// The topmost object under the pointer.
    Ref<SceneObject> Target;
    /// The target and its parents, innermost first.
    std::vector<Ref<SceneObject>> Hovered;
};

// A component hears pointers by implementing these. An event goes to the nearest object, from the target upwards, that
// has an enabled component with the interface, and there to all of them.

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Comes wherever the pointer is released, and also when a drag of another object or the system ends the press.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the up at once when the pointer was released over the pressed object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

/// Unlike the other events, these reach every object from the target upwards.
class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IHoverHandler() = default;
};

class IDragHandler {
public:
    /// Asked before a drag begins: another object that should get the drag instead, or none.
    virtual Ref<SceneObject> HandOverDrag(const PointerEvent&) { return nullptr; }
    virtual void OnDragBegin(const PointerEvent&) {}
    /// In every frame in which the pointer moves, starting with the one in which the drag begins.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    /// Returns false to pass the event on to the parents. What nobody takes becomes a pinch.
    virtual bool OnWheel(const PointerEvent&) = 0;

protected:
    ~IWheelHandler() = default;
};

} // namespace Bramblewick
