#pragma once

#include "ui/navigation/cells/AutoInstantiator.h"

namespace Bramblewick::Jov::Core::Economy {

/// Deals the instances of the pool on its object into two rows, and shrinks them to fit its width.
class RewardLayoutInstantiator : public Component {
public:
    static void Describe(Fields<RewardLayoutInstantiator>& fields);

    void ElementsUpdated(const std::vector<Ref<SceneObject>>& items);

protected:
    void OnCreated() override;

private:
    Ref<SceneObject> _topRowContent;
    Ref<SceneObject> _bottomRowContent;

    Ref<AsyncNavigationSystem::AutoInstantiator> _autoInstantiator;
    Ref<SceneObject> _rectTransform;
};

} // namespace Bramblewick::Jov::Core::Economy
