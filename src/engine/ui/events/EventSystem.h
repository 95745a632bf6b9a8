#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

#include <string>
#include <vector>

namespace Bramblewick {

struct PointerHit {
    Ref<SceneObject> Object;
    /// The object's layer. Anything on a canvas counts as on "UI".
    std::string Layer;
    std::string Tag;
};

/// The settings under which pointer events are sent. Canvases get their events without one, at the defaults.
class EventSystem : public Component {
public:
    static constexpr int DefaultDragThreshold = 10;
    static constexpr std::string_view UiLayer = "UI";

    static void Describe(Fields<EventSystem>& fields);

    /// The one that has been enabled longest; none when none is enabled.
    static Ref<EventSystem> Current();

    /// Everything under a pixel: hit targets on canvases, the topmost first, then world colliders, the nearest first.
    static std::vector<PointerHit> HitsAt(Vec2 pixel);

    /// Whether the mouse or touch 0 is over a hit target of a canvas.
    static bool IsPointerOverUi();

    /// The object of the control that was pressed last; none after a press anywhere else.
    static Ref<SceneObject> Selected();
    static void Select(Ref<SceneObject> object);

    /// Pixels that a pressed pointer must move before it drags.
    int DragThreshold = DefaultDragThreshold;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Base for components that look into the pointers' state.
class InputModule : public Component {
protected:
    /// The latest state of the mouse or touch 0; null before its first event. Valid until the next frame.
    const PointerEvent* LastPrimaryEvent() const;
};

} // namespace Bramblewick
