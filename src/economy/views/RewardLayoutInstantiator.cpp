/*
 * Spreads the pool's instances over two rows whenever the pool reports an update, and scales them
 * all by one factor. The preferred width of the first instance stands for all the others.
 */
#include "economy/views/RewardLayoutInstantiator.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Bramblewick::Jov::Core::Economy {

void RewardLayoutInstantiator::Describe(Fields<RewardLayoutInstantiator>& fields) {
    fields.Add("_topRowContent", &RewardLayoutInstantiator::_topRowContent)
        .Add("_bottomRowContent", &RewardLayoutInstantiator::_bottomRowContent);
}

void RewardLayoutInstantiator::OnCreated() {
    _autoInstantiator = Object().Get<AsyncNavigationSystem::AutoInstantiator>();
    _rectTransform = &Object();
    _autoInstantiator->InstancesUpdated.Add(this, &RewardLayoutInstantiator::ElementsUpdated);
}

void RewardLayoutInstantiator::ElementsUpdated(const std::vector<Ref<SceneObject>>& items) {
    if (items.empty()) {
        return;
    }
    // Rounds up, so 5 instances give 3 above and 2 below.
    const std::size_t perRow = (items.size() + 1) / 2;
    const float preferredWidth = items.front()->Get<LayoutElement>()->PreferredWidth().value_or(0);
    const float rowWidth = preferredWidth * static_cast<float>(perRow);
    // Four per row at width 100 need 400; in a width of 300 the scale is 0.75. The clamp prevents
    // enlarging, and a row width of 0 would otherwise be a divisor.
    const float scale = rowWidth > 0 ? Clamp01(_rectTransform->Size().x / rowWidth) : 1;

    // Two instances share the top row instead of being stacked. From three on, perRow is at least
    // 2 and this changes nothing.
    const std::size_t inTopRow = std::max<std::size_t>(perRow, 2);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->SetLocalScale(Vec3(scale));
        items[i]->SetParent(i < inTopRow ? _topRowContent : _bottomRowContent, Keep::World);
    }
}

} // namespace Bramblewick::Jov::Core::Economy
