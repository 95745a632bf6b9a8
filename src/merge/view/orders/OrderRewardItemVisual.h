#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/config/BoardConfig.h"
#include "merge/model/config/ISpriteProvider.h"

namespace Bramblewick {
class Image;
class Label;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

/// Holds the picture and the amount of a reward. It draws nothing itself: the cards show their own rewards.
class OrderRewardItemVisual : public Component {
public:
    void Initialise(const BoardVisualData& /*boardVisualData*/, const std::string& /*rewardItemKey*/,
                    int /*rewardAmount*/, const ISpriteProvider& /*spriteManager*/) {}

    static void Describe(Fields<OrderRewardItemVisual>& fields);

private:
    Ref<Image> rewardImage;
    Ref<Label> rewardAmountText;
};

} // namespace Bramblewick::MergePackage
