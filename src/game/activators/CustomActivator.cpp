/*
 * Keeps what the activators share: the current request, its completion and the colliders that
 * follow it.
 */
#include "game/activators/CustomActivator.h"

#include "engine/render/world/Collider.h"

namespace Bramblewick::WendleCommon {

void CustomActivator::BeginRequest(bool show) {
    StopAllRoutines();
    m_boolValue = show;
    m_enableColliders = show;
}

void CustomActivator::Finish(bool show, const ActivatorCallback& callback) {
    // The callback may destroy the object, so the reference is checked again before use.
    const Ref<SceneObject> object = &Object();
    if (callback) {
        callback();
    }
    if (object) {
        object->SetActive(show);
    }
}

Routine CustomActivator::FinishAfter(std::function<bool()> isAnimating, ActivatorCallback callback) {
    co_await While(std::move(isAnimating));
    // m_boolValue still belongs to this request, since a newer one would have stopped this
    // routine. A show needs no SetActive, as its object was active when it began.
    if (!m_boolValue) {
        Finish(false, callback);
    } else if (callback) {
        callback();
    }
}

void CustomActivator::CollectColliders() {
    m_colliders = Object().GetAllInDescendants<Collider>(Inactive::Include);
}

void CustomActivator::ApplyColliders() const {
    for (const Ref<Collider>& collider : m_colliders) {
        if (collider) {
            collider->SetEnabled(m_enableColliders);
        }
    }
}

} // namespace Bramblewick::WendleCommon
