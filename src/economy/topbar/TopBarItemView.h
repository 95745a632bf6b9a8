#pragma once

#include "economy/items/ItemHandle.h"
#include "economy/views/ClickableItemView.h"
#include "engine/animation/ClipPlayer.h"

namespace Bramblewick::Jov::Core::Economy {

/// One currency in the top bar. While it is visible, items of that currency fly to its icon.
/// Its template must look hidden, and its hide clip must leave the object active.
class TopBarItemView : public ClickableItemView, public IItemTargetHandle {
public:
    static void Describe(Fields<TopBarItemView>& fields);

    void Setup(const ItemPtr& item) override;

    /// The very first request takes effect without a transition. One that comes in mid-clip turns the clip around.
    void SetVisible(bool visible);
    /// Ends whatever the cell was waiting to do, count-ups included.
    void SetVisibleWithDelay(bool visible, float delay);

    /// After the delay, counts the shown amount up by `amount` over `duration` seconds.
    void AnimateAddition(int amount, float duration, float delay);
    /// Ends all count-ups where they are.
    void StopAdditions();

    Ref<SceneObject> AnimationTarget() const override { return _iconImage ? &_iconImage->Object() : nullptr; }
    int HandlePriority() const override { return 1; }

protected:
    void OnDestroyed() override;

private:
    Routine SetVisibleWithDelayRoutine(bool visible, float delay);
    Routine AnimateAdditionRoutine(int amount, float duration, float delay);

    void UpdateTargetRegistration(bool visible);
    ClipPlayback& CurrentClip() const;
    void StartClip(bool show);
    void AddToShownAmount(int amount);
    void SetIconScale(float scale);

    Ref<ClipPlayer> _animation;
    std::shared_ptr<Clip> _showClip;
    std::shared_ptr<Clip> _hideClip;
    /// Gives way to that of the item's definition.
    std::shared_ptr<ItemHandle> _itemHandle;
    bool _punchScaleWhenCountingUp = true;

    bool _visible = false;
    bool _currentClipShow = false;
    int _currentAmount = 0;
    bool _firstAnimDone = false;
    std::vector<RoutineHandle> _additions;
};

} // namespace Bramblewick::Jov::Core::Economy
