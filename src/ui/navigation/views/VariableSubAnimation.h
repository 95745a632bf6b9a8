#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/async/Async.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Runs one clip over a row of elements, each a little later than the one before. The object's own clip drives it by
/// animating "timePosition".
class VariableSubAnimation : public Component {
public:
    static void Describe(Fields<VariableSubAnimation>& fields);

    /// Takes the clip player on or below each object. A pool's `InstancesUpdated` can be bound to it.
    void SetElements(const std::vector<Ref<SceneObject>>& objects);

    /// Offers the clips of the first element for selection.
    void RefreshAnimations();
    /// What the object's own clip player plays; null when nothing.
    [[nodiscard]] std::shared_ptr<Clip> CurrentPlayingAnimation() const;
    /// Activates the elements in turn, each playing its default clip.
    Async<> PlayAnimationsTask();

protected:
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    void SampleElements() const;

    std::vector<Ref<ClipPlayer>> _animations;
    float _itemOffset = 0;
    /// The whole row starts within this time, however long it is.
    float _maxOffset = 1;
    float _timePosition = 0;
    int _selectedAnimation = 0;
    bool _reverseOrder = false;
    std::vector<std::shared_ptr<Clip>> _clips;
    float _lastTimePosition = 0;
    Ref<ClipPlayer> _animation;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
