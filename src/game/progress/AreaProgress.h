#pragma once

#include "engine/scene/Component.h"
#include "merge/model/orders/Order.h"
#include "merge/model/orders/OrdersConfiguration.h"
#include "merge/model/surroundings/IAreaProgress.h"

namespace Bramblewick {

class Clip;
class ClipPlayer;
class Image;
class Label;

/// Shows the share of the level's scripted orders that is done. It slides in when a delivery reaches the world, and
/// pays the area's rewards when its bar is full. Its object must stay active, and its clips must not loop.
class AreaProgress : public Component, public MergePackage::IAreaProgress {
public:
    static void Describe(Fields<AreaProgress>& fields);

    void Init() override;

    [[nodiscard]] const Ref<Image>& RewardImage() const { return _rewardImage; }
    [[nodiscard]] Vec3 RewardImagePosition() const override;

private:
    void Setup();
    void ShowCurrentLevel();
    void ShowShare(float share);

    void OrderCompleted(const MergePackage::OrderPtr& order);
    void BoardItemAnimatedToWorld(const std::string& key);

    Routine DisplayAreaProgress(int completedOrders, int totalOrders);
    Routine FillBar(float target);
    Routine GiveRewards();
    void GiveFirstReward();
    Routine Play(std::shared_ptr<Clip> clip);
    void AreaProgressComplete(bool completedArea);

    Ref<Label> _progressText;
    Ref<ClipPlayer> _anim;
    std::shared_ptr<Clip> _showAnimClip;
    std::shared_ptr<Clip> _hideAnimClip;
    std::shared_ptr<Clip> _rewardAnimClip;
    std::shared_ptr<Clip> _rewardCompleteAnimClip;
    Ref<Image> _progressBarFill;
    /// Must be above 0, or the bar never fills and nothing is paid.
    float _progressBarFillTime = 0;
    float _hideWaitTime = 0;
    float _showWaitTime = 0;
    float _postRewardWaitTime = 0;
    float _preRewardShowWaitTime = 0;
    float _giveRewardWaitTime = 0;
    Ref<Image> _rewardImage;
    /// Off gives only the first reward, without ceremony.
    bool _useAreaCompleteAnimFlow = false;
    /// A regular order was completed since the last display.
    bool _allowShow = false;
    std::vector<MergePackage::OrderReward> _areaCompleteRewards;
    /// The level on display. It trails the player's until the finished area's rewards are paid.
    MergePackage::OrderLevelPtr _currentLevel;
};

} // namespace Bramblewick
