/*
 * Fills and runs one order card. Initialise draws the persona, the required items and the rewards,
 * starts the appear clip and ends with UpdateOrder, which lights the items that the order's cells
 * cover and shows the complete button once the order can be completed. A press of that button
 * checks the order again and raises the card's own event, then the one shared through
 * OrderController. Initialise has to come first, because it stores the order that the rest reads.
 */
#include "merge/view/orders/OrderVisual.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "merge/model/board/Cell.h"
#include "merge/model/orders/OrderController.h"
#include "merge/model/surroundings/IWorldMap.h"
#include "merge/model/surroundings/Surroundings.h"
#include "merge/view/info/ChainLookup.h"
#include "merge/view/orders/OrderRequiredItemVisual.h"

namespace Bramblewick::MergePackage {

void OrderVisual::Describe(Fields<OrderVisual>& fields) {
    fields.Add("_bgImage", &OrderVisual::_bgImage)
        .Add("_bgButton", &OrderVisual::_bgButton)
        .Add("_standardOrderBGColor", &OrderVisual::_standardOrderBGColor)
        .Add("_worldProducerOrderBGColor", &OrderVisual::_worldProducerOrderBGColor)
        .Add("personaImage", &OrderVisual::personaImage)
        .Add("requiredItemVisuals", &OrderVisual::requiredItemVisuals)
        .Add("completeOrderButton", &OrderVisual::completeOrderButton)
        .Add("_viewWorldButton", &OrderVisual::_viewWorldButton)
        .Add("rewardItemImage", &OrderVisual::rewardItemImage)
        .Add("rewardItemHolder", &OrderVisual::rewardItemHolder)
        .Add("rewardImage", &OrderVisual::rewardImage)
        .Add("rewardAmount", &OrderVisual::rewardAmount)
        .Add("anim", &OrderVisual::anim)
        .Add("initialAppear", &OrderVisual::initialAppear)
        .Add("appear", &OrderVisual::appear)
        .Add("disappear", &OrderVisual::disappear)
        .Method("ViewQuestItem", &OrderVisual::ViewQuestItem);
}

void OrderVisual::Initialise(OrderPtr newOrder, const std::vector<PlayerMergeChainPtr>& allChains,
                             std::shared_ptr<ISpriteProvider> newSpriteManager, bool initialOrder, bool worldOrder) {
    order = std::move(newOrder);
    spriteManager = std::move(newSpriteManager);
    WorldOrder = worldOrder;
    completeOrderButton->OnClick.Add(this, &OrderVisual::CompleteOrder);
    // Hidden for now; the UpdateOrder at the end shows it if the order can be completed already.
    completeOrderButton->Object().SetActive(false);
    personaImage->SetSprite(spriteManager->GetSprite(order->GetData()->PersonageIcon));
    ShowRequiredItems(allChains);
    ShowRewards(allChains);
    _bgImage->SetTint(order->GetData()->WorldProducerOrder ? _worldProducerOrderBGColor : _standardOrderBGColor);
    anim->SetDefaultClip(initialOrder ? initialAppear : appear);
    Object().SetActive(true);
    anim->Play();
    // Has to follow ShowRequiredItems, which turns off the highlight of each view it fills.
    UpdateOrder();
}

void OrderVisual::ShowRequiredItems(const std::vector<PlayerMergeChainPtr>& allChains) {
    // Views that get no item stay hidden, and GetRequiredItemVisuals leaves them out by that.
    for (const auto& view : requiredItemVisuals) {
        view->Object().SetActive(false);
    }
    const std::vector<OrderItem>& items = order->GetData()->Items;
    for (int index = 0; index < std::ssize(items); ++index) {
        // With 3 views and 4 items, indexes 0 to 2 get a view and index 3 is logged. An item that
        // no chain holds leaves its own view hidden, so later items keep their index.
        if (index >= std::ssize(requiredItemVisuals)) {
            Log::Error("The card of order \"{0}\" has no room for \"{1}\"", order->Key(), items[index].ItemId);
        } else if (const ItemConfig* item = GetItem(allChains, items[index].ItemId)) {
            // The index is captured by value because the click comes after the loop has ended.
            requiredItemVisuals[index]->Initialise(item, *spriteManager, [this, index] { ShowInfoPanel(index); });
            requiredItemVisuals[index]->Object().SetActive(true);
        }
    }
}

void OrderVisual::ShowRewards(const std::vector<PlayerMergeChainPtr>& allChains) {
    // An order that pays only currency keeps the item picture hidden.
    rewardItemHolder->SetActive(false);
    for (const OrderReward& reward : order->GetData()->Rewards) {
        // There is one label and one picture, so among several rewards of the same kind the last
        // one shows. Anything but currency is looked up as an item.
        if (reward.Type == OrderRewardType::Currency) {
            rewardAmount->SetText(fmt::format("+{0}", reward.RewardCount));
        } else if (const ItemConfig* item = GetItem(allChains, reward.RewardName)) {
            rewardItemImage->SetSprite(spriteManager->GetSprite(item->IconName));
            rewardItemHolder->SetActive(true);
        }
    }
}

// A missing key is logged here, so callers just skip a null result.
const ItemConfig* OrderVisual::GetItem(const std::vector<PlayerMergeChainPtr>& allChains,
                                       const std::string& key) const {
    const ItemConfig* item = FindItemConfig(allChains, key);
    if (!item) {
        Log::Error("Order \"{0}\" names \"{1}\", which no chain holds", order->Key(), key);
    }
    return item;
}

bool OrderVisual::UpdateOrder() {
    if (order->CanBeCompleted()) {
        HighlightAll();
        return true;
    }
    HighlightCompleted();
    return false;
}

void OrderVisual::HighlightAll() {
    completeOrderButton->Object().SetActive(true);
    for (const auto& view : requiredItemVisuals) {
        view->UpdateHighlight(true, true);
    }
    // HighlightCompleted leaves this set. OrderVisualController reads it before a refresh to
    // announce an order as completable just once.
    _allHighlighted = true;
}

void OrderVisual::HighlightCompleted() {
    completeOrderButton->Object().SetActive(false);
    // A local list from which matched cells are removed, so that one cell does not count twice. If
    // two items ask for the same key and one cell holds it, the first view lights up and the
    // second stays dark.
    CellList unclaimed = order->CompletionCells();
    const std::vector<OrderItem>& items = order->GetData()->Items;
    // The shorter list sets the end, since items may outnumber views and views may outnumber
    // items.
    for (size_t index = 0; index < std::min(items.size(), requiredItemVisuals.size()); ++index) {
        const auto match = std::ranges::find_if(unclaimed, [&](const CellPtr& cell) {
            return cell->Item() && cell->Item()->Config().Key == items[index].ItemId;
        });
        requiredItemVisuals[index]->UpdateHighlight(match != unclaimed.end(), false);
        // The erase invalidates the iterator, so the highlight is set before it.
        if (match != unclaimed.end()) {
            unclaimed.erase(match);
        }
    }
}

void OrderVisual::CompleteOrder() {
    if (!order->CanBeCompleted()) {
        throw std::logic_error("Tried to complete an order without necessary items");
    }
    // Removed before the events go out, so that another click on this card does not send them
    // again.
    completeOrderButton->OnClick.Clear();
    // The controller hands the order in while this event is raised, so listeners of the shared
    // event run after that.
    OnOrderComplete.Raise(order->Key());
    OrderController::OnOrderComplete().Raise(order->Key());
}

void OrderVisual::ShowInfoPanel(int itemIndex) {
    if (order->GetData()->WorldProducerOrder) {
        GoToWorldProducer();
    }
    // An index outside the views makes at() throw, and a view without an item raises nothing.
    if (const ItemConfig* item = requiredItemVisuals.at(itemIndex)->Item()) {
        OnInfoPressed.Raise(*item);
    }
}

// Does nothing without a world, without items, or when the world gives no producer for the first
// item.
void OrderVisual::GoToWorldProducer() {
    IWorldMap* world = Surroundings::Current().World.Get();
    const std::vector<OrderItem>& items = order->GetData()->Items;
    if (!world || items.empty()) {
        return;
    }
    if (IWorldProducer* producer = world->GetWorldProducerForItem(items.front().ItemId)) {
        producer->LookAtProducer();
    }
}

void OrderVisual::ViewQuestItem() {
    const std::vector<IWorldItem*> worldItems = order->GetData()->GetWorldItems();
    // The list can hold null entries, so the first one is tested too.
    if (!worldItems.empty() && worldItems.front()) {
        worldItems.front()->LookAtItem(false);
    }
}

std::vector<Ref<OrderRequiredItemVisual>> OrderVisual::GetRequiredItemVisuals() const {
    // Filters a copy, so that the member keeps its unused views and its indexes.
    auto views = requiredItemVisuals;
    std::erase_if(views, [](const auto& view) { return !view->Object().Active(); });
    return views;
}

bool OrderVisual::HasHighlightedItems() const {
    // HighlightAll also lights views that were given no item, so the highlight alone would not be
    // enough.
    return std::ranges::any_of(requiredItemVisuals,
                               [](const auto& view) { return view->Item() && view->IsHighlighted(); });
}

Ref<SceneObject> OrderVisual::GetRewardIconTransform() const {
    return rewardImage ? &rewardImage->Object() : nullptr;
}

SceneObject& OrderVisual::GetButtonRectTransform() const {
    return completeOrderButton->Object();
}

float OrderVisual::Disappear() {
    Object().SetActive(false);
    // The clip is read for its length and is not played here.
    return disappear->Length();
}

void OrderVisual::RemoveObject() {
    Destroy(Ref(&Object()));
}

} // namespace Bramblewick::MergePackage
