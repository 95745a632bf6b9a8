#pragma once

#include "engine/animation/Animator.h"
#include "game/activators/CustomActivator.h"

namespace Bramblewick::WendleCommon {

/// Sets the flag "Show" of an animator. A show is complete in a state tagged "Showing", a hide in one tagged "Hidden".
class AnimatedActivator : public CustomActivator {
public:
    static void Describe(Fields<AnimatedActivator>& fields);

    void Show(std::optional<float> delay, ActivatorCallback callback) override;
    void Hide(ActivatorCallback callback) override;
    [[nodiscard]] bool IsActive() const override { return m_active; }

    /// Fires one of the animator's triggers after the delay, in place of one that is still waiting.
    void SetTrigger(std::string name, float delay);

protected:
    void OnEnabled() override;

private:
    void FindAnimator();
    void StartRequest(bool show, float delay, ActivatorCallback callback);
    Routine Play(std::string flag, ActivatorCallback callback);
    Routine FireTrigger(std::string trigger);

    bool m_activateOnEnable = false;
    float m_defaultDelay = 0;
    Ref<Animator> m_animator;

    std::string m_animID;
    float m_delay = 0;
    RoutineHandle m_triggerRoutine;
};

} // namespace Bramblewick::WendleCommon
