/*
 * Answers what lies under a pixel and gives access to state that the `PointerRouter` service
 * holds: the selected object, the enabled event systems and the primary pointer's event. The
 * static calls therefore work without any enabled `EventSystem`. Instances only carry settings and
 * sign on and off with the router as they are enabled and disabled.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/world/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/events/PointerRouter.h"

namespace Bramblewick {

namespace {

std::vector<Ref<SceneObject>> UiHitsAt(Vec2 pixel) {
    std::vector<Ref<SceneObject>> hits;
    Service<CanvasStack>().CollectHits(pixel, hits);
    return hits;
}

} // namespace

void EventSystem::Describe(Fields<EventSystem>& fields) {
    fields.Add("dragThreshold", &EventSystem::DragThreshold);
}

Ref<EventSystem> EventSystem::Current() {
    const auto& enabled = Service<PointerRouter>().EventSystems;
    // Systems are appended when enabled, so the front one has been enabled longest; enabling one
    // again puts it last.
    return enabled.empty() ? nullptr : enabled.front();
}

std::vector<PointerHit> EventSystem::HitsAt(Vec2 pixel) {
    std::vector<PointerHit> hits;
    for (const Ref<SceneObject>& object : UiHitsAt(pixel)) {
        // Canvas objects report the fixed layer name whatever their own layer is, while colliders
        // below report their object's.
        hits.push_back({object, std::string(UiLayer), object->Tag()});
    }
    for (const ColliderHit& hit : Collider::RaycastScreen(pixel)) {
        SceneObject& object = hit.Target->Object();
        hits.push_back({&object, object.Layer(), object.Tag()});
    }
    return hits;
}

bool EventSystem::IsPointerOverUi() {
    return !UiHitsAt(Input::PointerPosition()).empty();
}

Ref<SceneObject> EventSystem::Selected() {
    return Service<PointerRouter>().Selected;
}

void EventSystem::Select(Ref<SceneObject> object) {
    Service<PointerRouter>().Selected = std::move(object);
}

void EventSystem::OnEnabled() {
    Service<PointerRouter>().EventSystems.emplace_back(this);
}

void EventSystem::OnDisabled() {
    // Also drops references that have become empty.
    std::erase_if(Service<PointerRouter>().EventSystems,
                  [this](const Ref<EventSystem>& system) { return !system || system == this; });
}

const PointerEvent* InputModule::LastPrimaryEvent() const {
    return Service<PointerRouter>().PrimaryEvent();
}

} // namespace Bramblewick
