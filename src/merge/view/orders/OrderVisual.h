#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/config/ISpriteProvider.h"
#include "merge/model/items/MergeChain.h"
#include "merge/model/items/PlayerMergeChain.h"
#include "merge/model/orders/Order.h"

namespace Bramblewick {
class Button;
class Clip;
class ClipPlayer;
class Image;
class Label;
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

class OrderRequiredItemVisual;

/// The card of one open order.
class OrderVisual : public Component {
public:
    Event<const ItemConfig&> OnInfoPressed;
    /// With the order's key.
    Event<const std::string&> OnOrderComplete;
    bool WorldOrder = false;

    /// Items that no chain holds, and those for which the card has no view left, are logged and left out.
    void Initialise(OrderPtr newOrder, const std::vector<PlayerMergeChainPtr>& allChains,
                    std::shared_ptr<ISpriteProvider> newSpriteManager, bool initialOrder, bool worldOrder);
    [[nodiscard]] const OrderPtr& Order() const { return order; }
    /// Whether the order has been completable at some time.
    [[nodiscard]] bool AllHighlighted() const { return _allHighlighted; }

    /// Refreshes the highlights, and tells whether the order can be completed.
    bool UpdateOrder();
    /// Throws when the order cannot be completed.
    void CompleteOrder();
    /// For a world order this also turns the camera to the producer of its first item.
    void ShowInfoPanel(int itemIndex);
    /// Turns the camera to the first thing that the order will reveal, if there is one.
    void ViewQuestItem();

    /// Those in use.
    [[nodiscard]] std::vector<Ref<OrderRequiredItemVisual>> GetRequiredItemVisuals() const;
    [[nodiscard]] bool HasHighlightedItems() const;
    /// None when the card has no such picture.
    [[nodiscard]] Ref<SceneObject> GetRewardIconTransform() const;
    [[nodiscard]] SceneObject& GetButtonRectTransform() const;

    /// Hides the card at once, and gives the length of its disappear clip in seconds.
    float Disappear();
    void RemoveObject();

    static void Describe(Fields<OrderVisual>& fields);

private:
    void ShowRequiredItems(const std::vector<PlayerMergeChainPtr>& allChains);
    void ShowRewards(const std::vector<PlayerMergeChainPtr>& allChains);
    [[nodiscard]] const ItemConfig* GetItem(const std::vector<PlayerMergeChainPtr>& allChains,
                                            const std::string& key) const;
    void HighlightAll();
    void HighlightCompleted();
    void GoToWorldProducer();

    Ref<Image> _bgImage;
    Ref<Button> _bgButton;
    Color _standardOrderBGColor;
    Color _worldProducerOrderBGColor;
    Ref<Image> personaImage;
    std::vector<Ref<OrderRequiredItemVisual>> requiredItemVisuals;
    Ref<Button> completeOrderButton;
    Ref<Button> _viewWorldButton;
    Ref<Image> rewardItemImage;
    Ref<SceneObject> rewardItemHolder;
    Ref<Image> rewardImage;
    Ref<Label> rewardAmount;
    Ref<ClipPlayer> anim;
    std::shared_ptr<Clip> initialAppear;
    std::shared_ptr<Clip> appear;
    std::shared_ptr<Clip> disappear;
    bool _allHighlighted = false;
    OrderPtr order;
    std::shared_ptr<ISpriteProvider> spriteManager;
};

} // namespace Bramblewick::MergePackage
