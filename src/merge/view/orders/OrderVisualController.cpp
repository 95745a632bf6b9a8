/*
 * Keeps a strip of order cards in step with the orders model. OnBoardGenerated creates the first
 * cards, and OnOrdersUpdated refreshes, adds and sorts them. Completing a card hands its order to
 * the model, locks the board and slides the strip away, while the card waits in _deliveredOrders
 * for its reveal to end. It is then removed and the model is asked for an update; the next
 * OnOrdersDrawn with no card waiting slides the strip back, after which the board is unlocked.
 * OnPlayEnd breaks this off at any stage.
 */
#include "merge/view/orders/OrderVisualController.h"

#include "engine/animation/Curve.h"
#include "engine/async/Waits.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "merge/model/MergeController.h"
#include "merge/model/config/SettingsController.h"
#include "merge/model/orders/OrderController.h"
#include "merge/model/surroundings/IBoardView.h"
#include "merge/model/surroundings/IWorldMap.h"
#include "merge/model/surroundings/Surroundings.h"
#include "merge/view/TransformExtensions.h"
#include "merge/view/VisualController.h"
#include "merge/view/VisualControllerEventDistributor.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/info/MergeInfoPanel.h"
#include "merge/view/orders/OrderVisual.h"

#include <span>

namespace Bramblewick::MergePackage {

namespace {

constexpr float ScrollResetTime = 0.2f;

// Gives null when no card has the key.
Ref<OrderVisual> FindCard(std::span<const Ref<OrderVisual>> cards, const std::string& orderKey) {
    const auto found = std::ranges::find_if(cards, [&](const auto& card) { return card->Order()->Key() == orderKey; });
    return found != cards.end() ? *found : nullptr;
}

void RefreshCard(OrderVisual& card) {
    // Read first, because UpdateOrder sets the flag and nothing clears it. An order that loses its
    // items and gets them back is therefore not announced again, nor is one that was completable
    // when its card was created.
    const bool wasCompletable = card.AllHighlighted();
    if (card.UpdateOrder() && !wasCompletable) {
        OrderController::OnOrderCompletable().Raise();
    }
}

} // namespace

void OrderVisualController::Describe(Fields<OrderVisualController>& fields) {
    fields.Add("orderVisualTemplate", &OrderVisualController::orderVisualTemplate)
        .Add("orderHolder", &OrderVisualController::orderHolder)
        .Add("_scrollRect", &OrderVisualController::_scrollRect)
        .Add("infoPanel", &OrderVisualController::infoPanel)
        .Add("boardController", &OrderVisualController::boardController);
}

void OrderVisualController::Initialise(VisualController& gameVisualController,
                                       std::shared_ptr<ISpriteProvider> gameSpriteManager,
                                       MergeController& mergeController) {
    visualController = &gameVisualController;
    spriteManager = std::move(gameSpriteManager);
    _mergeController = &mergeController;
    VisualControllerEventDistributor& distributor = visualController->EventDistributor();
    distributor.OnOrdersUpdated.Add(this, &OrderVisualController::UpdateAllOrders);
    distributor.OnBoardGenerated.Add(this, &OrderVisualController::CreateInitialOrders);
    distributor.OnPlayEnd.Add(this, &OrderVisualController::ResetSubscriptions);
}

bool OrderVisualController::HasCompletableOrder() const {
    return std::ranges::any_of(orderVisuals, [](const auto& card) { return card->AllHighlighted(); });
}

Ref<OrderVisual> OrderVisualController::GetOrderVisual(int index) const {
    return index >= 0 && index < GetActiveOrdersCount() ? orderVisuals[index] : nullptr;
}

void OrderVisualController::ShowInfoPanel(const ItemConfig& item) {
    if (const auto chain = visualController->GetMergeChain(item.ChainKey)) {
        infoPanel->ShowWindow(item, *chain, *spriteManager);
    }
}

void OrderVisualController::CreateInitialOrders() {
    const OrderList orders = visualController->GetCurrentOrders();
    CreateAllOrders(orders);
    // The cards exist by now, so none counts as created; forceUpdate makes sure that OnOrdersDrawn
    // is still raised.
    UpdateAllOrders(orders, true, false);
}

void OrderVisualController::CreateAllOrders(const OrderList& orders) {
    // Copied, so that the world orders can be added behind the current ones without changing the
    // caller's list.
    OrderList all = orders;
    Lists::Append(all, visualController->GetWorldOrders());
    for (const OrderPtr& order : all) {
        orderVisuals.push_back(CreateOrder(order, true));
    }
}

Ref<OrderVisual> OrderVisualController::CreateOrder(const OrderPtr& order, bool initialOrders) {
    auto card = Instantiate(orderVisualTemplate, orderHolder);
    card->Initialise(order, visualController->GetAllChains(), spriteManager, initialOrders,
                     order->GetData()->WorldProducerOrder);
    card->OnOrderComplete.Add(this, &OrderVisualController::OrderCompleted);
    card->OnInfoPressed.Add(this, &OrderVisualController::ShowInfoPanel);
    return card;
}

void OrderVisualController::UpdateAllOrders(const OrderList& orders, bool forceUpdate, bool firstWorldOrder) {
    // The search covers the cards from before this call. Cards added below need no refresh, since
    // their Initialise has already done it.
    const Cards existing = orderVisuals;
    bool created = false;
    // Cards whose order is missing from the list are not removed here; that is left to
    // HideRevealedOrders.
    for (const OrderPtr& order : orders) {
        if (const auto card = FindCard(existing, order->Key())) {
            RefreshCard(*card);
        } else {
            orderVisuals.push_back(CreateOrder(order, false));
            created = true;
        }
    }
    UpdateOrdersPosition(firstWorldOrder);
    if (created || forceUpdate) {
        OnOrdersDrawn.Raise();
    }
}

void OrderVisualController::UpdateOrdersPosition(bool firstWorldOrder) {
    Cards completable;
    Cards unmatched;
    // Sorts completable cards first, then partly matched ones, then the rest. Take A and D as
    // completable, B unmatched and C partly matched: the loop turns A B C D into D A B C, and
    // moving B last gives D A C B.
    for (const auto& card : orderVisuals) {
        if (card->Order()->CanBeCompleted()) {
            card->Object().MoveToFirst();
            completable.push_back(card);
        } else if (card->HasHighlightedItems()) {
            card->Object().MoveToLast();
        } else {
            unmatched.push_back(card);
        }
    }
    // Done after the loop, so that these end up behind the partly matched cards.
    for (const auto& card : unmatched) {
        card->Object().MoveToLast();
    }
    // The exchange sets the flag and gives its old value, so this happens once until
    // OrderCompleted clears the flag for a world order. Without firstWorldOrder the flag is not
    // touched.
    if (firstWorldOrder && !std::exchange(_firstWorldOrder, true)) {
        MoveWorldOrdersToFront();
    }
    // Compares counts, not cards: going from 1 to 2 completable orders scrolls back, while
    // swapping one for another does not. The old list must therefore be replaced after this test.
    if (completable.size() > _completeOrders.size() && _scrollRect->HorizontalPosition() > 0) {
        StartRoutine(ResetScrollRect());
    }
    _completeOrders = std::move(completable);
}

void OrderVisualController::MoveWorldOrdersToFront() {
    for (const auto& card : orderVisuals) {
        if (card->WorldOrder) {
            card->Object().MoveToFirst();
        }
    }
}

Routine OrderVisualController::ResetScrollRect() {
    const float start = _scrollRect->HorizontalPosition();
    for (float elapsed = 0; elapsed < ScrollResetTime;) {
        elapsed += Time::Delta();
        _scrollRect->SetHorizontalPosition(Lerp(start, 0.0f, elapsed / ScrollResetTime));
        co_await NextFrame();
    }
    // The frames rarely add up to exactly the scroll time, so the end position is set outright.
    _scrollRect->SetNormalizedPosition({0, 0});
}

void OrderVisualController::OrderCompleted(const std::string& orderKey) {
    const auto card = FindCard(orderVisuals, orderKey);
    if (!card) {
        throw std::logic_error("Tried to complete order that does not exist!");
    }
    // The model would refuse, and no reveal would ever bring the strip back.
    if (Lists::Contains(_deliveredOrders, card) || !card->Order()->CanBeCompleted()) {
        Log::Warning("The order {0} cannot be completed now", orderKey);
        return;
    }
    // The card stays in orderVisuals until its reveal ends, but must not be completed or open the
    // info panel again through this controller.
    card->OnOrderComplete.RemoveAll(this);
    card->OnInfoPressed.RemoveAll(this);
    if (card->WorldOrder) {
        // Lets a later update with firstWorldOrder set bring the world orders to the front again.
        _firstWorldOrder = false;
        if (IWorldMap* world = Surroundings::Current().World.Get()) {
            world->RemoveUsedPerson(card->Order()->GetData()->WorldPerson.Get());
        }
    }
    visualController->OrderComplete(orderKey);
    AwaitReveal(card);
    // Another card may have counted on the same items, and stays within reach while the strip slides away.
    for (const auto& other : orderVisuals) {
        // For these cards UpdateOrder hides the complete button and lights single items again. It
        // cannot find them completable, so no announcement is missed by not using RefreshCard.
        if (!other->Order()->CanBeCompleted()) {
            other->UpdateOrder();
        }
    }
    HideOrderPanel();
}

void OrderVisualController::AwaitReveal(const Ref<OrderVisual>& card) {
    // All waiting cards share these two subscriptions, so they are made for the first card and
    // dropped in HideRevealedOrders after the last. The test has to come before the push_back.
    if (_deliveredOrders.empty()) {
        IBoardView::OnWorldQuestCompleteAction().Add(this, &OrderVisualController::HideOrder);
        IBoardView::OnCellItemAnimatedToWorld().Add(this, &OrderVisualController::HideOrdersOnArrival);
    }
    _deliveredOrders.push_back(card);
    // It may still wait for the redraw after an earlier reveal.
    OnOrdersDrawn.Remove(this, &OrderVisualController::ShowOrderPanelAfterReveals);
    OnOrdersDrawn.Add(this, &OrderVisualController::ShowOrderPanelAfterReveals);
}

void OrderVisualController::HideOrder() {
    // No item has reached the world here, so orders that show nothing on the map go on waiting.
    HideRevealedOrders(false);
}

void OrderVisualController::HideOrdersOnArrival(const std::string& /*itemKey*/) {
    HideRevealedOrders(true);
}

void OrderVisualController::HideRevealedOrders(bool itemArrived) {
    // Loops over a copy, because the body erases from the list.
    for (const auto& card : Cards(_deliveredOrders)) {
        if (RevealEnded(*card->Order()->GetData(), itemArrived)) {
            std::erase(_deliveredOrders, card);
            // Leaves the strip's list before the delay, so sorting and lookups pass it over while
            // the routine still holds its own reference.
            std::erase(orderVisuals, card);
            StartRoutine(HideOrderAfterDelay(card, SettingsController::Settings().BoardToWorldSettings.HideOrderDelay));
        }
    }
    if (_deliveredOrders.empty()) {
        IBoardView::OnWorldQuestCompleteAction().Remove(this, &OrderVisualController::HideOrder);
        IBoardView::OnCellItemAnimatedToWorld().Remove(this, &OrderVisualController::HideOrdersOnArrival);
    }
}

// As the orders model has it: an order that shows nothing on the map ends its reveal when the first delivered item
// after it reaches the world, and any other once the map shows all that it reveals.
bool OrderVisualController::RevealEnded(const OrderData& order, bool itemArrived) {
    const std::vector<IWorldItem*> items = order.GetWorldItems();
    // An empty list passes as well, with 0 equal to 0. Two nulls out of two pass, but one null out
    // of two goes on to the check below.
    if (std::ranges::count(items, nullptr) == std::ssize(items)) {
        return itemArrived;
    }
    // A null entry has nothing to show and must not hold up the reveal.
    const auto shown = [](const IWorldItem* item) { return !item || item->IsShown(); };
    return std::ranges::all_of(items, shown) && std::ranges::all_of(order.GetExtraWorldItems(), shown);
}

// The card is taken by value, since the caller's loop and its temporary list are gone when the
// wait ends.
Routine OrderVisualController::HideOrderAfterDelay(Ref<OrderVisual> order, float delay) {
    co_await Seconds(delay);
    const float clipLength = order->Disappear();
    // While other cards remain the object is removed at once; after the last one the length of the
    // clip is waited out first.
    if (orderVisuals.empty()) {
        co_await Seconds(clipLength);
    }
    order->RemoveObject();
    // The strip comes back on OnOrdersDrawn, so an update is requested after the card is gone.
    _mergeController->OrdersUpdated(true, false);
}

void OrderVisualController::HideOrderPanel() {
    // Stays locked until the strip has slid back completely or the run ends.
    boardController->LockBoard();
    Slide(true);
}

void OrderVisualController::ShowOrderPanel() {
    Slide(false);
}

void OrderVisualController::ShowOrderPanelAfterReveals() {
    // With several orders delivered, the strip waits for the last reveal and then returns once.
    if (_deliveredOrders.empty()) {
        OnOrdersDrawn.Remove(this, &OrderVisualController::ShowOrderPanelAfterReveals);
        ShowOrderPanel();
    }
}

void OrderVisualController::Slide(bool hide) {
    // Taken before the first slide and then kept, so that a slide begun halfway through another
    // does not mistake a moving position for the resting one.
    if (!_shownPosition) {
        _shownPosition = Object().AnchoredPosition();
    }
    // Two slides would both set the position. The new one starts from wherever the strip stands.
    _slide.Stop();
    _slide = StartRoutine(AnimateOrderPanel(hide));
}

Routine OrderVisualController::AnimateOrderPanel(bool hide) {
    // A local copy, which keeps the curve reference below valid across the waits.
    const OrderPanelSettings settings = SettingsController::Settings().OrderPanelSettings;
    const float duration = hide ? settings.DisappearAnimTime : settings.AppearAnimTime;
    const Curve& curve = hide ? settings.DisappearAnimCurve : settings.AppearAnimCurve;
    const Vec2 start = Object().AnchoredPosition();
    // With a resting height of 100 and a distance of 300, hiding ends at -200 and showing ends at
    // 100.
    const Vec2 end = *_shownPosition - Vec2(0, hide ? settings.AnimationDistance : 0);
    // A duration of 0 skips the loop, and with it the division, and the strip jumps to its end.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        Object().SetAnchoredPosition(LerpUnclamped(start, end, curve.Evaluate(elapsed / duration)));
        co_await NextFrame();
    }
    // The last frame can overshoot the duration, so the exact end is set here.
    Object().SetAnchoredPosition(end);
    if (!hide) {
        // Reached only if the slide runs to its end; one that is stopped for a new hide leaves the
        // board locked.
        boardController->UnlockBoard();
    }
}

void OrderVisualController::ResetSubscriptions(VisualControllerEventDistributor& eventDistributor) {
    eventDistributor.OnOrdersUpdated.RemoveAll(this);
    eventDistributor.OnBoardGenerated.RemoveAll(this);
    eventDistributor.OnPlayEnd.RemoveAll(this);
    // Must come before the cards are destroyed, because a waiting HideOrderAfterDelay would still
    // use its card.
    AbandonCompletions();
    TransformExtensions::DestroyChildren(*orderHolder);
    orderVisuals.clear();
    _completeOrders.clear();
}

void OrderVisualController::AbandonCompletions() {
    IBoardView::OnWorldQuestCompleteAction().RemoveAll(this);
    IBoardView::OnCellItemAnimatedToWorld().RemoveAll(this);
    OnOrdersDrawn.RemoveAll(this);
    _deliveredOrders.clear();
    StopAllRoutines();
    // Unset if the strip has not slid yet, and then it is still in its place.
    if (_shownPosition) {
        Object().SetAnchoredPosition(*_shownPosition);
    }
    // The slide that would have unlocked the board may have just been stopped.
    boardController->UnlockBoard();
}

} // namespace Bramblewick::MergePackage
