/*
 * Shows one currency cell: plays its show and hide clips, offers it as a flight target while it is
 * visible, and counts its amount up. A delayed visibility change ends in `SetVisible`, which
 * updates the target registration first and the clip second. Count-ups run as routines that add
 * their shares to `_currentAmount`, which `Setup` resets to the item's real amount.
 */
#include "economy/topbar/TopBarItemView.h"

#include "economy/EconomyMethods.h"
#include "economy/items/ItemExtensions.h"
#include "engine/async/Waits.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"

namespace Bramblewick::Jov::Core::Economy {

namespace {

// Swells and settles as t goes from 0 to 1: the scale is 1 at the start, about 1.42 at 0.3, back
// to 1 near 0.63, and 1 at the end after a much smaller second swell.
float PunchScale(float t) {
    return Lerp(1 + 0.3f * (1 - std::cos(10 * t)), 1.0f, t);
}

} // namespace

void TopBarItemView::Describe(Fields<TopBarItemView>& fields) {
    fields.Inherit<UIItemView>()
        .Add("_animation", &TopBarItemView::_animation)
        .Add("_showClip", &TopBarItemView::_showClip)
        .Add("_hideClip", &TopBarItemView::_hideClip)
        .Add("_itemHandle", &TopBarItemView::_itemHandle)
        .Add("_punchScaleWhenCountingUp", &TopBarItemView::_punchScaleWhenCountingUp);
}

void TopBarItemView::Setup(const ItemPtr& item) {
    if (item) {
        _currentAmount = item->Amount();
    }
    ClickableItemView::Setup(item);
}

void TopBarItemView::OnDestroyed() {
    // A hidden cell has already given up its registration in `SetVisible`.
    if (!_visible || !_itemHandle) {
        return;
    }
    if (const Ref<EconomyMethods> economy = EconomyMethods::Get()) {
        economy->UnregisterItemTargetHandle(this, _itemHandle);
    }
}

void TopBarItemView::SetVisible(bool visible) {
    // Has to run while `_visible` still holds the old state, since it acts only on a difference
    // between the two.
    UpdateTargetRegistration(visible);
    if (ClipPlayback& clip = CurrentClip(); clip.IsPlaying() && clip.NormalizedTime() > 0) {
        // A clip under way is turned round rather than replaced: hiding at 40% of the show clip
        // plays that clip backwards from there. So `_currentClipShow` tells which clip is in use,
        // not which way the cell is going.
        clip.SetSpeed(_currentClipShow == visible ? 1 : -1);
    } else if (_visible != visible) {
        StartClip(visible);
    }
    _visible = visible;
    _firstAnimDone = true;
}

void TopBarItemView::UpdateTargetRegistration(bool visible) {
    if (const DefinitionPtr definition =
            ActiveItem() ? IEconomyItemExtensions::ItemDefinition(*ActiveItem()) : nullptr) {
        // The definition's target replaces the handle set on the component, which stays in use
        // when there is no item or definition.
        _itemHandle = definition->ItemTarget();
    }
    const Ref<EconomyMethods> economy = EconomyMethods::Get();
    if (!_itemHandle || visible == _visible || !economy) {
        return;
    }
    if (visible) {
        economy->RegisterItemTargetHandle(this, _itemHandle);
    } else {
        economy->UnregisterItemTargetHandle(this, _itemHandle);
    }
}

ClipPlayback& TopBarItemView::CurrentClip() const {
    return _animation->State(Ref((_currentClipShow ? _showClip : _hideClip).get())->Name());
}

void TopBarItemView::StartClip(bool show) {
    _animation->Stop();
    _currentClipShow = show;
    ClipPlayback& clip = CurrentClip();
    _animation->Play(clip.Name());
    // An earlier reversal may have left the clip at -1.
    clip.SetSpeed(1);
    if (!_firstAnimDone) {
        // The first change jumps to the clip's end, so the cell takes its initial state without a
        // visible animation.
        clip.SetNormalizedTime(1);
    }
}

void TopBarItemView::SetVisibleWithDelay(bool visible, float delay) {
    // Comes first because it also resets the icon's scale, which merely stopping the routines
    // would leave in mid-punch. Stopping them all then drops an earlier delayed change, so the
    // latest request wins.
    StopAdditions();
    StopAllRoutines();
    StartRoutine(SetVisibleWithDelayRoutine(visible, delay));
}

Routine TopBarItemView::SetVisibleWithDelayRoutine(bool visible, float delay) {
    co_await Seconds(delay);
    SetVisible(visible);
}

void TopBarItemView::AnimateAddition(int amount, float duration, float delay) {
    // Additions may overlap, so the running ones are kept and just the finished handles are
    // dropped.
    std::erase_if(_additions, std::not_fn(&RoutineHandle::IsRunning));
    _additions.push_back(StartRoutine(AnimateAdditionRoutine(amount, duration, delay)));
}

// The amount stays wherever the count had got to; the caller has to set the right one if it
// matters.
void TopBarItemView::StopAdditions() {
    for (const RoutineHandle& addition : std::exchange(_additions, {})) {
        addition.Stop();
        SetIconScale(1);
    }
}

Routine TopBarItemView::AnimateAdditionRoutine(int amount, float duration, float delay) {
    co_await Seconds(delay);
    if (!_amountText) {
        co_return;
    }
    int given = 0;
    for (float t = 0; duration > 0 && t < 1;) {
        t += Time::Delta() / duration;
        const int now = ClampCast<int>(t * static_cast<float>(amount));
        if (amount > 0 && _punchScaleWhenCountingUp) {
            SetIconScale(PunchScale(t));
        }
        // Adds only what is new since the last frame, so that overlapping additions sum up instead
        // of overwriting each other. For 100 over 0.2 seconds, frames of 0.05 seconds add 25 each.
        AddToShownAmount(now - std::exchange(given, now));
        co_await NextFrame();
    }
    SetIconScale(1);
    // Settles the difference, as the last frame can step past the end: with frames of 0.06 seconds
    // t ends at 1.2, 120 of 100 have been given, and this takes 20 back. With a duration of 0 the
    // loop is skipped and the whole amount is added here.
    AddToShownAmount(amount - given);
}

void TopBarItemView::AddToShownAmount(int amount) {
    _currentAmount = ClampingAdd(_currentAmount, amount);
    ShowAmount(_currentAmount);
}

void TopBarItemView::SetIconScale(float scale) {
    if (_iconImage) {
        _iconImage->Object().SetLocalScale(Vec3(scale));
    }
}

} // namespace Bramblewick::Jov::Core::Economy
