/*
 * Advances the enabled animation components from one list, once in each frame's animation phase.
 * Enabling a component adds it, but disabling does not remove it: the next pass drops whatever it
 * finds inactive or gone.
 */
#include "engine/animation/AnimationComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Bramblewick {

class AnimationComponents : public Living {
public:
    AnimationComponents() {
        Runtime::Current().AddFrameStep(FramePhase::Animation, this, [this] { AdvanceAll(); });
    }

    void Add(AnimationComponent& component) {
        // A component that is disabled and enabled again between two passes is still listed, so it
        // keeps its place and is not advanced twice.
        if (!std::exchange(component._listed, true)) {
            _listed.emplace_back(&component);
        }
    }

private:
    void AdvanceAll() {
        // By index: a clip may activate more.
        for (size_t i = 0, count = _listed.size(); i < count; ++i) {
            AnimationComponent* component = _listed[i].Get();
            if (component && component->IsActiveAndEnabled()) {
                Log::Guarded([component] { component->Advance(Time::Delta()); });
            } else if (component) {
                component->_listed = false;
                _listed[i] = nullptr;
            }
        }
        // Entries are only nulled during the loop, since erasing there would shift the indexes.
        std::erase_if(_listed, [](const auto& component) { return !component; });
    }

    std::vector<Ref<AnimationComponent>> _listed;
};

void AnimationComponent::OnEnabled() {
    Service<AnimationComponents>().Add(*this);
}

} // namespace Bramblewick
