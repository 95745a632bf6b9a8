/*
 * Turns each frame's touches, mouse movement and wheel into calls on the handler interfaces of
 * scene objects. Every touch is aimed first, which finds the topmost object and updates the
 * hovering, and its phase then decides between press, drag and release. A press fixes which
 * objects get the later events, so these keep receiving them wherever the pointer goes. Each
 * pointer's state lives in `_pointers` between frames. The wheel keeps no such state and climbs
 * from the target until a handler takes it.
 */
#include "engine/ui/events/PointerRouter.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/world/Collider.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/EnabledComponent.h"
#include "engine/ui/controls/Control.h"

namespace Bramblewick {

namespace {

/// The nearest object, from `object` upwards, with an enabled component of that kind.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && !EnabledComponent<Handler>(*object)) {
        object = object->Parent();
    }
    return object;
}

/// Calls every enabled handler of the object. Each may disable or destroy the others.
template <class Handler, class Call>
void ForEachHandler(const Ref<SceneObject>& object, Call call) {
    if (!object) {
        return;
    }
    for (const Ref<Component>& component : object->GetAll<Component>()) {
        auto* handler = ComponentAs<Handler>(*component);
        // Checked right before each call, because an earlier handler may have disabled this one.
        if (handler && component->IsActiveAndEnabled()) {
            Log::Guarded([&] { call(*handler); });
        }
    }
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    ForEachHandler<Handler>(object, [&](Handler& handler) { (handler.*method)(event); });
}

bool IsBeyondDragThreshold(const PointerEvent& event) {
    const Ref<EventSystem> system = EventSystem::Current();
    const int threshold = system ? system->DragThreshold : EventSystem::DefaultDragThreshold;
    return glm::distance(event.Position, event.PressPosition) >= static_cast<float>(threshold);
}

Ref<SceneObject> AfterHandOver(const Ref<SceneObject>& object, const PointerEvent& event) {
    Ref<SceneObject> taker;
    ForEachHandler<IDragHandler>(object, [&](IDragHandler& handler) {
        // The first handler to name another object wins, and the rest are not asked.
        if (!taker) {
            taker = handler.HandOverDrag(event);
        }
    });
    return taker ? taker : object;
}

} // namespace

PointerRouter::PointerRouter() {
    Runtime::Current().AddFrameStep(FramePhase::PointerEvents, this, [this] { Route(); });
    Runtime::Current().AddFrameStep(FramePhase::LateUpdate, this, [this] { EndCancelledTouches(); });
}

void PointerRouter::Route() {
    for (const Touch& touch : Input::Touches()) {
        // The wheel has its own route below, so touches made from it must not press or drag as
        // well.
        if (!touch.IsFromWheel) {
            RouteTouch(touch);
        }
    }
    // Leaves pointer 0 alone in frames in which it is held or goes up.
    if (Input::PointerHovers() && !Input::PointerIsHeld() && !Input::PointerWentUp()) {
        RouteIdleMouse();
    }
    if (Input::Wheel() != Vec2(0)) {
        RouteWheel();
    }
}

void PointerRouter::RouteTouch(const Touch& touch) {
    Pointer& pointer = PointerFor(touch.Id);
    Aim(pointer, touch.Position, touch.Delta);
    switch (touch.Phase) {
    case TouchPhase::Began:
        Press(pointer);
        break;
    case TouchPhase::Moved:
        Drag(pointer);
        break;
    case TouchPhase::Stationary:
        break;
    case TouchPhase::Ended:
        Release(pointer, true);
        break;
    case TouchPhase::Cancelled:
        // Only marked here; the step in `LateUpdate` ends the press, without a click.
        pointer.IsCancelled = true;
        break;
    }
}

void PointerRouter::RouteIdleMouse() {
    Pointer& pointer = PointerFor(0);
    const Vec2 position = Input::PointerPosition();
    if (position != pointer.Event.Position) {
        Aim(pointer, position, position - pointer.Event.Position);
    }
}

void PointerRouter::RouteWheel() {
    PointerEvent event{.Position = Input::PointerPosition(), .Wheel = Input::Wheel()};
    event.Target = TopmostAt(event.Position);
    bool taken = false;
    // A handler may destroy the object, so it is tested again before its parent is read.
    for (Ref<SceneObject> object = event.Target; object && !taken; object = object ? object->Parent() : nullptr) {
        // All wheel handlers of one object get the event, even after one has taken it; only the
        // parents are then left out.
        ForEachHandler<IWheelHandler>(object, [&](IWheelHandler& handler) { taken |= handler.OnWheel(event); });
    }
    if (taken) {
        Input::ClaimWheel();
    }
}

void PointerRouter::EndCancelledTouches() {
    for (Pointer& pointer : _pointers) {
        if (std::exchange(pointer.IsCancelled, false)) {
            Release(pointer, false);
        }
    }
}

PointerRouter::Pointer& PointerRouter::PointerFor(int id) {
    // Ids serve as indexes, so gaps are filled: id 2 on an empty list adds pointers 0, 1 and 2.
    while (std::ssize(_pointers) <= id) {
        _pointers.push_back({.Event = {.PointerId = static_cast<int>(_pointers.size())}});
    }
    return _pointers[id];
}

Ref<SceneObject> PointerRouter::TopmostAt(Vec2 pixel) {
    _hits.clear();
    Service<CanvasStack>().CollectHits(pixel, _hits);
    if (!_hits.empty()) {
        return _hits.front();
    }
    // The world is only searched where no canvas is hit, so the interface covers what lies behind
    // it.
    const std::vector<ColliderHit> colliders = Collider::RaycastScreen(pixel);
    return colliders.empty() ? nullptr : &colliders.front().Target->Object();
}

void PointerRouter::Aim(Pointer& pointer, Vec2 position, Vec2 delta) {
    pointer.Event.Position = position;
    pointer.Event.Delta = delta;
    Hover(pointer, TopmostAt(position));
}

void PointerRouter::Hover(Pointer& pointer, const Ref<SceneObject>& target) {
    PointerEvent& event = pointer.Event;
    // A null target goes on even if the old one is null too, so that objects left in `Hovered`
    // still get their exit.
    if (target && target == event.Target) {
        return;
    }
    const std::vector<Ref<SceneObject>> before = std::exchange(event.Hovered, {});
    event.Target = target;
    for (Ref<SceneObject> object = target; object; object = object->Parent()) {
        event.Hovered.push_back(object);
    }

    // Moving from button A to button B in the same panel sends an exit to A and an enter to B. The
    // panel is in both lists and hears nothing.
    const auto sendToThoseOnlyIn = [&](const auto& these, const auto& others, auto method) {
        for (const Ref<SceneObject>& object : these) {
            if (!Lists::Contains(others, object)) {
                Send(object, method, event);
            }
        }
    };
    sendToThoseOnlyIn(before, event.Hovered, &IHoverHandler::OnPointerExit);
    sendToThoseOnlyIn(event.Hovered, before, &IHoverHandler::OnPointerEnter);
}

void PointerRouter::Press(Pointer& pointer) {
    PointerEvent& event = pointer.Event;
    event.PressPosition = event.Position;
    // The three searches are separate and may find different objects. The selection is set before
    // the press is sent, so a handler can still change it; a press away from any control clears
    // it.
    Selected = NearestWith<Control>(event.Target);
    pointer.Pressed = NearestWith<IPressHandler>(event.Target);
    pointer.Dragged = NearestWith<IDragHandler>(event.Target);
    pointer.IsDragging = false;
    Send(pointer.Pressed, &IPressHandler::OnPointerDown, event);
}

void PointerRouter::Drag(Pointer& pointer) {
    // At a threshold of 10, a move of 6 across and 8 up is a distance of 10 and starts the drag.
    // `OnDrag` then follows in the same frame.
    if (pointer.Dragged && !pointer.IsDragging && IsBeyondDragThreshold(pointer.Event)) {
        BeginDrag(pointer);
    }
    if (pointer.IsDragging) {
        Send(pointer.Dragged, &IDragHandler::OnDrag, pointer.Event);
    }
}

void PointerRouter::BeginDrag(Pointer& pointer) {
    pointer.Dragged = AfterHandOver(pointer.Dragged, pointer.Event);
    pointer.IsDragging = true;
    // When another object takes the drag, the pressed one gets its up now and is forgotten, so the
    // release brings it no click. An object that is both pressed and dragged can still be clicked.
    if (pointer.Pressed != pointer.Dragged) {
        Send(std::exchange(pointer.Pressed, nullptr), &IPressHandler::OnPointerUp, pointer.Event);
    }
    Send(pointer.Dragged, &IDragHandler::OnDragBegin, pointer.Event);
}

void PointerRouter::Release(Pointer& pointer, bool mayClick) {
    const PointerEvent& event = pointer.Event;
    // Both are cleared before any handler runs, so that the pointer no longer holds the finished
    // press.
    const Ref<SceneObject> pressed = std::exchange(pointer.Pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(pointer.Dragged, nullptr);
    // Decided before the up is sent, because its handlers may disable or move what lies under the
    // pointer.
    const bool clicks = mayClick && pressed == NearestWith<IPressHandler>(event.Target);

    Send(pressed, &IPressHandler::OnPointerUp, event);
    if (clicks) {
        Send(pressed, &IPressHandler::OnPointerClick, event);
    }
    if (std::exchange(pointer.IsDragging, false)) {
        Send(dragged, &IDragHandler::OnDragEnd, event);
    }
    const bool isMouse = event.PointerId == 0 && Input::PointerHovers();
    if (!isMouse) {
        // A lifted finger no longer points at anything, so its hovered objects get their exit; a
        // mouse stays where it is.
        Hover(pointer, nullptr);
    }
}

} // namespace Bramblewick
