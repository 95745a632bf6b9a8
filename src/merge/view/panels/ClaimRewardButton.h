#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/config/ISpriteProvider.h"
#include "merge/model/inventory/InventoryData.h"

namespace Bramblewick {
class Image;
class Label;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

/// Shows the next waiting reward, and how many wait.
class ClaimRewardButton : public Component {
public:
    Event<> OnRewardClaim;

    void Initialise() { Hide(); }
    /// Without a reward it hides.
    void Show(const std::optional<InventoryItem>& reward, int itemsToClaimCount, const ISpriteProvider& spriteManager);
    void Hide();
    void ResetState() { Hide(); }
    void Claim() { OnRewardClaim.Raise(); }

    static void Describe(Fields<ClaimRewardButton>& fields);

private:
    Ref<Image> rewardImage;
    Ref<Label> itemsNumberText;
};

} // namespace Bramblewick::MergePackage
