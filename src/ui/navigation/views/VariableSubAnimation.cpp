/*
 * Samples one clip on a row of elements whenever `_timePosition` has changed, each element lagging
 * behind the one before. `SetElements` fills the row and `RefreshAnimations` the clips to select
 * from; without clips nothing is sampled. `PlayAnimationsTask` works apart from this: it starts
 * the elements' own players and uses neither the clips nor the time position.
 */
#include "ui/navigation/views/VariableSubAnimation.h"

#include "ui/navigation/actions/AsyncUtils.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void VariableSubAnimation::Describe(Fields<VariableSubAnimation>& fields) {
    fields.Add("animations", &VariableSubAnimation::_animations)
        .Add("itemOffset", &VariableSubAnimation::_itemOffset)
        .Add("maxOffset", &VariableSubAnimation::_maxOffset)
        .Add("timePosition", &VariableSubAnimation::_timePosition)
        .Add("selectedAnimation", &VariableSubAnimation::_selectedAnimation)
        .Add("reverseOrder", &VariableSubAnimation::_reverseOrder)
        .Add("clips", &VariableSubAnimation::_clips)
        .Method("SetElements", &VariableSubAnimation::SetElements);
}

void VariableSubAnimation::OnCreated() {
    _animation = Object().Get<ClipPlayer>();
}

void VariableSubAnimation::OnLateUpdate() {
    if (_timePosition != _lastTimePosition && !_clips.empty()) {
        SampleElements();
    }
    // Recorded even without clips, so clips that arrive later are first sampled when the time
    // changes again.
    _lastTimePosition = _timePosition;
}

void VariableSubAnimation::SampleElements() const {
    const auto count = static_cast<int>(_animations.size());
    // Long rows get a smaller lag: with an item offset of 0.1, a maximum of 1 and 20 elements it
    // is 1 / 20 = 0.05, and the last element starts at 0.95. An empty row counts as 1 to avoid a
    // division by zero.
    const float offset = std::min(_itemOffset, _maxOffset / static_cast<float>(std::max(count, 1)));
    // An index out of range selects the nearest clip. The list must not be empty, which
    // `OnLateUpdate` checks before the call.
    const auto& clip = _clips[std::clamp(_selectedAnimation, 0, static_cast<int>(_clips.size()) - 1)];
    for (int i = 0; clip && i < count; ++i) {
        if (const Ref<ClipPlayer>& element = _animations[_reverseOrder ? count - 1 - i : i]) {
            // At time 0.3 with a lag of 0.1, the element with `i` = 1 is sampled at 0.2. The one
            // with `i` = 4 would be at -0.1 and is held at 0.
            clip->Sample(element->Object(),
                         std::clamp(_timePosition - offset * static_cast<float>(i), 0.0f, clip->Length()));
        }
    }
}

void VariableSubAnimation::SetElements(const std::vector<Ref<SceneObject>>& objects) {
    _animations.clear();
    for (const Ref<SceneObject>& object : objects) {
        // Objects without a clip player are left out, so the row can be shorter than the list
        // given.
        if (const Ref<ClipPlayer> player = object->GetInDescendants<ClipPlayer>()) {
            _animations.push_back(player);
        }
    }
}

void VariableSubAnimation::RefreshAnimations() {
    _clips.clear();
    if (!_animations.empty() && _animations.front()) {
        _clips = _animations.front()->Clips();
    }
}

std::shared_ptr<Clip> VariableSubAnimation::CurrentPlayingAnimation() const {
    if (!_animation || !_animation->IsPlaying()) {
        return nullptr;
    }
    const auto& clips = _animation->Clips();
    const auto playing =
        std::ranges::find_if(clips, [this](const auto& clip) { return _animation->IsPlaying(clip->Name()); });
    return playing == clips.end() ? nullptr : *playing;
}

Async<> VariableSubAnimation::PlayAnimationsTask() {
    // Walks a copy, since `SetElements` may change the row during the delays.
    for (const Ref<ClipPlayer>& element : std::vector(_animations)) {
        element->Object().SetActive(true);
        element->Play();
        co_await AsyncUtils::Delay(_itemOffset);
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
