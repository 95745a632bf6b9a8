/*
 * Shows a person's order in a bubble on the world map and plays the celebration when it is done.
 * Every order update is searched for the person's own order, which fills the bubble and switches
 * the complete button. CompleteOrder informs the order strip and then raises the shared event,
 * which brings each listening person to hide or update the bubble. OrderCompleted makes the person
 * stand still until a board item lands in the world; the celebration then runs, and a new bubble
 * waits for its end.
 */
#include "game/world/WorldPerson.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/camera/CameraMovement.h"
#include "game/host/BootManager.h"
#include "merge/model/MergeController.h"
#include "merge/model/surroundings/Surroundings.h"
#include "merge/view/orders/OrderRequiredItemVisual.h"
#include "merge/view/orders/OrderVisualController.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

// In seconds.
constexpr float TimelinePause = 5;

OrderVisualController& OrderStrip() {
    return *Ref(BootManager::Instance()->OrderVisualController());
}

} // namespace

void WorldPerson::Describe(Fields<WorldPerson>& fields) {
    fields.Inherit<WorldItem>()
        .Add("_timeLineDirector", &WorldPerson::_timeLineDirector)
        .Add("_animator", &WorldPerson::_animator)
        .Add("_celebrateAnimTrigger", &WorldPerson::_celebrateAnimTrigger)
        .Add("_idleAnimTrigger", &WorldPerson::_idleAnimTrigger)
        .Add("_canvasHolder", &WorldPerson::_canvasHolder)
        .Add("_completeOrderButton", &WorldPerson::_completeOrderButton)
        .Add("_orderCoinReward", &WorldPerson::_orderCoinReward)
        .Add("_requiredItemVisuals", &WorldPerson::_requiredItemVisuals)
        .Add("_celebrateParticles", &WorldPerson::_celebrateParticles)
        .Add("_cameraTarget", &WorldPerson::_cameraTarget)
        .Add("_targetFOV", &WorldPerson::_targetFOV)
        .Add("Available", &WorldPerson::Available)
        .Method("CompleteOrder", &WorldPerson::CompleteOrder)
        .Method("ShowInfoPanel", &WorldPerson::ShowInfoPanel);
}

void WorldPerson::OnEnabled() {
    MergeController& merge = Surroundings::HostedController();
    merge.OnOrdersUpdated.Add(this, &WorldPerson::OrdersUpdated);
    OrderController::OnOrderComplete().Add(this, &WorldPerson::OnOrderCompleted);
    _completeOrderButton->OnClick.Add(this, &WorldPerson::CompleteOrder);
    // Starts hidden, because UpdateCompleteButton takes the change from hidden to shown as the
    // sign that the order has become completable.
    _completeOrderButton->Object().SetActive(false);

    // Without orders there is nothing to show yet, so the person waits for the strip to draw them.
    if (merge.GetOrdersList().empty()) {
        OrderStrip().OnOrdersDrawn.Add(this, &WorldPerson::OrdersDrawn);
    } else {
        ShowOpenOrder();
    }
    Available = true;
}

void WorldPerson::OrdersDrawn() {
    // Needed just once; later changes arrive through OnOrdersUpdated.
    OrderStrip().OnOrdersDrawn.Remove(this, &WorldPerson::OrdersDrawn);
    ShowOpenOrder();
}

void WorldPerson::ShowOpenOrder() {
    const MergeController& merge = Surroundings::HostedController();
    // A copy, so that appending the world orders leaves the controller's own list as it is.
    OrderList open = merge.GetOrdersList();
    Lists::Append(open, merge.GetWorldOrders());
    OrdersUpdated(open, false, false);
}

void WorldPerson::OrdersUpdated(const OrderList& orders, bool /*forceUpdate*/, bool /*firstWorldOrder*/) {
    const auto own = std::ranges::find_if(orders, [this](const OrderPtr& order) {
        return order->GetData()->WorldProducerOrder && order->GetData()->WorldPerson.Get() == this;
    });
    // If the list holds no order for this person, the last one stays in _order; hiding the bubble
    // is left to CompleteOrder and OnOrderCompleted.
    if (own != orders.end()) {
        // An update with the same order refreshes the button alone and does not fill the bubble
        // again.
        if (*own != _order) {
            _order = *own;
            // An earlier routine may still be waiting for a celebration to end, and two would then
            // fill the same bubble.
            _displayRoutine.Stop();
            _displayRoutine = StartRoutine(DisplayOrderItems());
            DisplayOrderRewards();
        }
        UpdateCompleteButton();
    }
    // Set after the button update, so the pass that first sets it does not pull the camera to the
    // person.
    _initialDrawComplete = true;
}

void WorldPerson::UpdateCompleteButton() {
    SceneObject& button = _completeOrderButton->Object();
    const bool completable = _order->CanBeCompleted();
    // Only the change to completable moves the camera; further updates find the button active and
    // leave the view alone.
    if (completable && !button.Active() && Available && _initialDrawComplete) {
        LookAtPerson();
        // Restarts the wait. If a second pause begins 3 seconds into the first, the timeline
        // resumes at 8 seconds, where the old routine would have resumed it at 5.
        _pauseTimeLineRoutine.Stop();
        _pauseTimeLineRoutine = StartRoutine(PauseTimeline());
    }
    button.SetActive(completable);
}

Routine WorldPerson::DisplayOrderItems() {
    // The next order can arrive while the person still celebrates the last one.
    co_await While([this] { return _celebrating; });
    _canvasHolder->SetActive(true);
    // Hides all of them first, so that a shorter order does not keep visuals from a longer one.
    for (const Ref<OrderRequiredItemVisual>& view : _requiredItemVisuals) {
        view->Object().SetActive(false);
    }
    const std::vector<OrderItem>& items = _order->GetData()->Items;
    for (int i = 0; i < std::ssize(items); ++i) {
        // With three visuals and four items, the item at index 3 is logged and left out.
        if (i >= std::ssize(_requiredItemVisuals)) {
            Log::Error("{0} has no room to show {1}", Object().Name(), items[i].ItemId);
            continue;
        }
        OrderRequiredItemVisual& view = *_requiredItemVisuals[i];
        // The index is captured by value, since the click comes long after the loop has ended.
        view.Initialise(GetItem(items[i].ItemId).get(), *OrderStrip().SpriteManager(), [this, i] { ShowInfoPanel(i); });
        view.Object().SetActive(true);
    }
}

void WorldPerson::DisplayOrderRewards() {
    for (const OrderReward& reward : _order->GetData()->Rewards) {
        // A currency reward of 50 reads "+50"; other kinds of reward are not shown here.
        if (reward.Type == OrderRewardType::Currency) {
            _orderCoinReward->SetText(fmt::format("+{0}", reward.RewardCount));
        }
    }
}

ItemConfigPtr WorldPerson::GetItem(const std::string& itemKey) {
    const ItemsController* items = Surroundings::HostedController().ItemsController();
    return items ? items->GetItem(itemKey) : nullptr;
}

void WorldPerson::ShowInfoPanel(int itemIndex) {
    // An index without a visual throws, while a visual without an item opens nothing.
    if (const ItemConfig* item = _requiredItemVisuals.at(itemIndex)->Item()) {
        OrderStrip().ShowInfoPanel(*item);
    }
}

void WorldPerson::CompleteOrder() {
    // The button is hidden while the order cannot be completed, but the method is also registered
    // by name and can be called without it.
    if (!_order || !_order->CanBeCompleted()) {
        throw std::logic_error("Tried to complete an order without necessary items");
    }
    // A copy, so the key stays valid even if the calls below lead to a new order.
    const std::string key = _order->Key();
    OrderStrip().OrderCompleted(key);
    _canvasHolder->SetActive(false);
    OrderController::OnOrderComplete().Raise(key);
}

void WorldPerson::OnOrderCompleted(const std::string& key) {
    if (_order && _order->Key() == key) {
        // The bubble may still be waiting for a celebration to end, and would then offer the order again.
        _displayRoutine.Stop();
        _canvasHolder->SetActive(false);
    } else if (_order && !_order->CanBeCompleted()) {
        // The other order may have taken an item that this one counted on.
        _completeOrderButton->Object().SetActive(false);
    }
}

void WorldPerson::OrderCompleted() {
    // Left running, the routine would resume the timeline while the person stands waiting for the
    // celebration. Its outstanding Resume is made here, so that each pause keeps its own.
    if (_pauseTimeLineRoutine.IsRunning()) {
        std::exchange(_pauseTimeLineRoutine, {}).Stop();
        _timeLineDirector->Resume();
    }
    LookAtPerson();
    StandStill();
    // The celebration starts with the next item that lands, whatever its key, and the handler then
    // removes itself.
    IBoardView::OnCellItemAnimatedToWorld().Add(this, &WorldPerson::TriggerCelebration);
}

void WorldPerson::LookAtPerson() {
    CameraMovement::Instance()->MoveToLookAtObj(*_cameraTarget, _targetFOV, false);
}

void WorldPerson::StandStill() {
    _timeLineDirector->Pause();
    _animator->SetTrigger(_idleAnimTrigger);
}

// The person waits for a moment so that the player notices the finished order.
Routine WorldPerson::PauseTimeline() {
    StandStill();
    co_await Seconds(TimelinePause);
    _timeLineDirector->Resume();
}

void WorldPerson::TriggerCelebration(const std::string& /*key*/) {
    IBoardView::OnCellItemAnimatedToWorld().Remove(this, &WorldPerson::TriggerCelebration);
    _animator->SetTrigger(_celebrateAnimTrigger);
    _celebrateParticles->SetActive(true);
    // Holds back DisplayOrderItems until EnableTimeLine clears it.
    _celebrating = true;
    StartRoutine(WaitForAnimFinish([this] { EnableTimeLine(); }));
}

Routine WorldPerson::WaitForAnimFinish(std::function<void()> callback) {
    // Until the animator has used the trigger, it still reports the state before.
    co_await While([this] { return _animator->NormalizedTime() > 1; });
    // A value of 1 is the end of the first pass. If the state before stands at 3.4, the first wait
    // lasts until the celebration begins near 0, and this one until it has played through.
    co_await While([this] { return _animator->NormalizedTime() < 1; });
    callback();
}

void WorldPerson::EnableTimeLine() {
    // Ends the pause that StandStill began in OrderCompleted.
    _timeLineDirector->Resume();
    _celebrateParticles->SetActive(false);
    // Lets a bubble that has been waiting for the end of the celebration open.
    _celebrating = false;
}

} // namespace Bramblewick
