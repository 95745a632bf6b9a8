/*
 * Shows the share of the level's orders that are done as a bar and a percentage, and pays the
 * area's rewards when the bar fills up. A completed order arms `_allowShow`; the next board item
 * to reach the world spends it and starts DisplayAreaProgress. That routine shows the panel, fills
 * the bar, pays if the area is complete, hides the panel and resets it. `_currentLevel` stays on
 * the finished level until that reset, although the order controller has moved on, so the rewards
 * and their picture still belong to the finished area.
 */
#include "game/progress/AreaProgress.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "merge/model/MergeController.h"
#include "merge/model/surroundings/Surroundings.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

constexpr float WaitBeforeReset = 4;

struct Tally {
    int Done = 0;
    int Total = 0;
};

const OrderController& Orders() {
    return *Surroundings::HostedController().OrderController();
}

Tally CountScriptedOrders() {
    const auto total = static_cast<int>(Orders().GetAllOrdersForCurrentLevel().size());
    // Done is what is no longer incomplete: with 5 orders in the level and 2 incomplete, the tally
    // is 3 of 5.
    return {total - static_cast<int>(Orders().GetIncompleteOrdersForCurrentLevel().size()), total};
}

float ShareOf(int done, int total) {
    // A level without orders gives an empty bar instead of a division by zero.
    return total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0;
}

int PercentOf(float share) {
    // Truncates, so 2 of 3 orders read 66%, and 100 is reached only by a full share.
    return static_cast<int>(share * 100);
}

void PlaceOrQueueItem(const std::string& itemKey) {
    MergeController& merge = Surroundings::HostedController();
    // An item that the board does not take is queued outside the inventory, so the reward is not
    // lost.
    if (!merge.CreateItem(nullptr, merge.ItemsController()->CreateItem(itemKey, nullptr, false))) {
        merge.PutToNonInventory(itemKey);
    }
}

void PayCurrency(const OrderReward& reward) {
    Surroundings::HostedController().UpdateCurrency(reward.RewardName, reward.RewardCount, "AreaCompleteReward");
}

} // namespace

void AreaProgress::Describe(Fields<AreaProgress>& fields) {
    fields.Add("_progressText", &AreaProgress::_progressText)
        .Add("_anim", &AreaProgress::_anim)
        .Add("_showAnimClip", &AreaProgress::_showAnimClip)
        .Add("_hideAnimClip", &AreaProgress::_hideAnimClip)
        .Add("_rewardAnimClip", &AreaProgress::_rewardAnimClip)
        .Add("_rewardCompleteAnimClip", &AreaProgress::_rewardCompleteAnimClip)
        .Add("_progressBarFill", &AreaProgress::_progressBarFill)
        .Add("_progressBarFillTime", &AreaProgress::_progressBarFillTime)
        .Add("_hideWaitTime", &AreaProgress::_hideWaitTime)
        .Add("_showWaitTime", &AreaProgress::_showWaitTime)
        .Add("_postRewardWaitTime", &AreaProgress::_postRewardWaitTime)
        .Add("_preRewardShowWaitTime", &AreaProgress::_preRewardShowWaitTime)
        .Add("_giveRewardWaitTime", &AreaProgress::_giveRewardWaitTime)
        .Add("_rewardImage", &AreaProgress::_rewardImage)
        .Add("_useAreaCompleteAnimFlow", &AreaProgress::_useAreaCompleteAnimFlow);
}

// Needs the hosted controller with its current level in place, because Setup reads both at once.
void AreaProgress::Init() {
    MergeController::OnOrderCompleted().Add(this, &AreaProgress::OrderCompleted);
    IBoardView::OnCellItemAnimatedToWorld().Add(this, &AreaProgress::BoardItemAnimatedToWorld);
    Setup();
}

Vec3 AreaProgress::RewardImagePosition() const {
    return _rewardImage->Object().WorldPosition();
}

void AreaProgress::Setup() {
    ShowCurrentLevel();
    _areaCompleteRewards = _currentLevel->AreaRewards;
    const Tally tally = CountScriptedOrders();
    ShowShare(ShareOf(tally.Done, tally.Total));
}

void AreaProgress::ShowCurrentLevel() {
    _currentLevel = Orders().GetCurrentLevel();
    _rewardImage->SetSprite(_currentLevel->AreaRewardSprite);
}

void AreaProgress::ShowShare(float share) {
    _progressBarFill->SetFillAmount(share);
    _progressText->SetText(fmt::format("{0}%", PercentOf(share)));
}

void AreaProgress::OrderCompleted(const OrderPtr& order) {
    // A world order does not move the bar, but must not hold back a display that is due: it may pay the area's rewards.
    _allowShow |= !order->GetData()->WorldProducerOrder;
}

void AreaProgress::BoardItemAnimatedToWorld(const std::string& /*key*/) {
    // Taking the flag allows one display per arming, however many items arrive. If two orders were
    // completed before the item arrived, the single display covers both, since the tally is read
    // only now.
    if (!std::exchange(_allowShow, false)) {
        return;
    }
    const Tally tally = CountScriptedOrders();
    // The level rises with its last order, so by now the count is that of the next level.
    const bool levelFinished = tally.Done == 0 && _progressBarFill->FillAmount() > 0;
    // For a finished level, the next level's total serves as both numbers, which gives a full bar
    // whatever its size. If the bar stood at 75% and the tally reads 0 of 6, the routine receives
    // 6 of 6 and fills to 100%.
    StartRoutine(DisplayAreaProgress(levelFinished ? tally.Total : tally.Done, tally.Total));
}

Routine AreaProgress::DisplayAreaProgress(int completedOrders, int totalOrders) {
    if (_anim) {
        Log::Info("Play area progress show");
        co_await Play(_showAnimClip);
    }
    Log::Info("Wait for showWaitTime");
    co_await Seconds(_showWaitTime);

    Log::Info("Fill progress bar");
    const float share = ShareOf(completedOrders, totalOrders);
    co_await FillBar(share);
    // With a fill time of zero, FillBar leaves the bar where it is and no area counts as completed
    // here.
    const bool completedArea = _progressBarFillTime > 0 && PercentOf(share) == 100;
    if (completedArea) {
        Log::Info("Start give rewards");
        // The full flow goes through the whole reward list with animations and pauses, and the
        // routine waits for it. The short one hands over the first reward only and returns at
        // once.
        if (_useAreaCompleteAnimFlow) {
            co_await GiveRewards();
        } else {
            GiveFirstReward();
        }
    }

    Log::Info("Wait for hideWaitTime");
    co_await Seconds(_hideWaitTime);
    Log::Info("PLay hide anim");
    if (_anim) {
        co_await Play(_hideAnimClip);
    }
    // The next level's picture and the empty bar are set only after this wait, well past the end
    // of the hide clip.
    co_await Seconds(WaitBeforeReset);
    AreaProgressComplete(completedArea);
}

Routine AreaProgress::FillBar(float target) {
    // Starts from the fill now shown, so the bar grows from its last position. From 0.25 to 0.5 it
    // stands at 0.375 at half time. The last step may overshoot the fill time, and the clamp then
    // holds it at the target.
    const float start = _progressBarFill->FillAmount();
    for (float elapsed = 0; elapsed < _progressBarFillTime;) {
        elapsed += Time::Delta();
        // `std::lerp` ends on the target exactly, so a full bar never reads 99%.
        ShowShare(std::lerp(start, target, Clamp01(elapsed / _progressBarFillTime)));
        co_await NextFrame();
    }
}

Routine AreaProgress::GiveRewards() {
    Log::Info("PreRewardShowWaitTime");
    co_await Seconds(_preRewardShowWaitTime);
    if (_anim) {
        Log::Info("Play reward anim clip");
        co_await Play(_rewardAnimClip);
    }

    _areaCompleteRewards = _currentLevel->AreaRewards;
    // Loops over a copy, because the routine suspends between rewards and a call to Setup could
    // replace `_areaCompleteRewards` in the meantime.
    for (const std::vector<OrderReward> rewards = _areaCompleteRewards; const OrderReward& reward : rewards) {
        if (reward.Type == OrderRewardType::Item) {
            // Items are handed over singly, each followed by its own pause, so a count of 3 takes
            // three rounds. A currency reward is paid as one sum.
            for (int i = 0; i < reward.RewardCount; ++i) {
                PlaceOrQueueItem(reward.RewardName);
                co_await Seconds(_giveRewardWaitTime);
            }
        } else if (reward.Type == OrderRewardType::Currency) {
            PayCurrency(reward);
            co_await Seconds(_giveRewardWaitTime);
        }
    }

    Log::Info("Wait for rewardShowWaitTime");
    co_await Seconds(_postRewardWaitTime);
    if (_anim) {
        Log::Info("Play reward complete anim clip");
        co_await Play(_rewardCompleteAnimClip);
    }
}

void AreaProgress::GiveFirstReward() {
    if (_currentLevel->AreaRewards.empty()) {
        return;
    }
    const OrderReward& reward = _currentLevel->AreaRewards.front();
    // Anything but currency goes straight to the queue outside the inventory, without being tried
    // on the board.
    if (reward.Type == OrderRewardType::Currency) {
        PayCurrency(reward);
    } else {
        Surroundings::HostedController().PutToNonInventory(reward.RewardName);
    }
}

// The clip is taken by value so that the suspended routine holds its own share of it. Callers
// check `_anim` first, as it is used here without a test.
Routine AreaProgress::Play(std::shared_ptr<Clip> clip) {
    _anim->Play(clip);
    co_await While([this] { return _anim->IsPlaying(); });
}

void AreaProgress::AreaProgressComplete(bool completedArea) {
    // After an unfinished area the bar keeps its fill, which the next FillBar starts from and
    // BoardItemAnimatedToWorld uses to recognise a finished level.
    if (completedArea) {
        ShowCurrentLevel();
        ShowShare(0);
    }
}

} // namespace Bramblewick
