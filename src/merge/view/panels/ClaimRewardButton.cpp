/*
 * Puts the next reward's icon and the number of waiting rewards on the claim button, and uses the
 * activity of its scene object as the visible state.
 */
#include "merge/view/panels/ClaimRewardButton.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Bramblewick::MergePackage {

void ClaimRewardButton::Describe(Fields<ClaimRewardButton>& fields) {
    fields.Add("rewardImage", &ClaimRewardButton::rewardImage)
        .Add("itemsNumberText", &ClaimRewardButton::itemsNumberText)
        .Method("Claim", &ClaimRewardButton::Claim);
}

void ClaimRewardButton::Show(const std::optional<InventoryItem>& reward, int itemsToClaimCount,
                             const ISpriteProvider& spriteManager) {
    // Returns before the image and label are touched, so they keep their last content while
    // hidden.
    if (!reward) {
        Hide();
        return;
    }
    rewardImage->SetSprite(spriteManager.GetSprite(reward->ItemIcon));
    itemsNumberText->SetText(std::to_string(itemsToClaimCount));
    // Comes last, so the button appears with its new icon and count.
    Object().SetActive(true);
}

void ClaimRewardButton::Hide() {
    Object().SetActive(false);
}

} // namespace Bramblewick::MergePackage
