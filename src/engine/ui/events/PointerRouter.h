#pragma once

#include "engine/input/Touch.h"
#include "engine/ui/events/EventSystem.h"

#include <deque>

namespace Bramblewick {

/// Turns the frame's touches, mouse and wheel into pointer events. There is one per runtime.
class PointerRouter : public Living {
public:
    /// Use `Service<PointerRouter>()`.
    PointerRouter();

    /// In the order in which they were enabled.
    std::vector<Ref<EventSystem>> EventSystems;
    Ref<SceneObject> Selected;

    const PointerEvent* PrimaryEvent() const { return _pointers.empty() ? nullptr : &_pointers.front().Event; }

private:
    struct Pointer {
        PointerEvent Event;
        Ref<SceneObject> Pressed;
        Ref<SceneObject> Dragged;
        bool IsDragging = false;
        bool IsCancelled = false;
    };

    void Route();
    void RouteTouch(const Touch& touch);
    void RouteIdleMouse();
    void RouteWheel();
    void EndCancelledTouches();

    Pointer& PointerFor(int id);
    Ref<SceneObject> TopmostAt(Vec2 pixel);
    void Aim(Pointer& pointer, Vec2 position, Vec2 delta);
    void Hover(Pointer& pointer, const Ref<SceneObject>& target);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void BeginDrag(Pointer& pointer);
    void Release(Pointer& pointer, bool mayClick);

    /// By id.
    std::deque<Pointer> _pointers;
    std::vector<Ref<SceneObject>> _hits;
};

} // namespace Bramblewick
