#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace Bramblewick {
class Collider;
}

namespace Bramblewick::WendleCommon {

/// May be empty.
using ActivatorCallback = std::function<void()>;

/// Shows and hides its object with an animation.
///
/// The last request wins, and the one it interrupts never runs its callback. A request to an object that is not active
/// in the hierarchy is dropped. A hide runs its callback and then deactivates the object.
class CustomActivator : public Component {
public:
    virtual void Show(std::optional<float> delay, ActivatorCallback callback) = 0;
    virtual void Hide(ActivatorCallback callback) = 0;
    /// Changes when an animation starts, not when it ends.
    [[nodiscard]] virtual bool IsActive() const = 0;

protected:
    void OnDisabled() override { m_active = false; }

    /// Ends the request under way and notes the new one.
    void BeginRequest(bool show);
    /// Runs the callback; then a show activates the object and a hide deactivates it.
    void Finish(bool show, const ActivatorCallback& callback);
    Routine FinishAfter(std::function<bool()> isAnimating, ActivatorCallback callback);

    void CollectColliders();
    void ApplyColliders() const;

    bool m_active = false;
    /// Whether the current request is a show.
    bool m_boolValue = false;

private:
    std::vector<Ref<Collider>> m_colliders;
    bool m_enableColliders = false;
};

} // namespace Bramblewick::WendleCommon
