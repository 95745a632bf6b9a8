#pragma once

#include "game/world/WorldItem.h"
#include "merge/model/orders/Order.h"

namespace Bramblewick {

namespace MergePackage {
class OrderRequiredItemVisual;
}

class Animator;
class Button;
class Label;
class Timeline;

/// A villager who gives world orders: a bubble shows what is wanted, its button delivers it, and the villager
/// celebrates. It must not be enabled before the host exists.
class WorldPerson : public WorldItem, public MergePackage::IWorldPerson {
public:
    static void Describe(Fields<WorldPerson>& fields);

    /// Revealed, and so able to give orders.
    bool Available = false;

    /// False while giving an order.
    [[nodiscard]] bool CanBeUsed() const { return !_used; }
    void MarkAsUsed() { _used = true; }
    void ReturnForUse() { _used = false; }

    [[nodiscard]] SceneObject& FlightTarget() const override { return Object(); }

    /// Delivers the order in the bubble. Throws when the board does not hold its items.
    void CompleteOrder();
    /// Stands still in view of the camera, to celebrate when the first item arrives.
    void OrderCompleted() override;

    /// Shows this person's order if it is among `orders`, and otherwise leaves the bubble as it is.
    void OrdersUpdated(const MergePackage::OrderList& orders, bool forceUpdate, bool firstWorldOrder);
    /// Opens the chain window for an item of the bubble.
    void ShowInfoPanel(int itemIndex);

    /// Null when no chain holds the key.
    [[nodiscard]] static MergePackage::ItemConfigPtr GetItem(const std::string& itemKey);

protected:
    void OnEnabled() override;

private:
    void OrdersDrawn();
    void ShowOpenOrder();
    void OnOrderCompleted(const std::string& key);
    Routine DisplayOrderItems();
    void DisplayOrderRewards();
    void UpdateCompleteButton();

    void LookAtPerson();
    void StandStill();
    Routine PauseTimeline();
    void TriggerCelebration(const std::string& key);
    Routine WaitForAnimFinish(std::function<void()> callback);
    void EnableTimeLine();

    Ref<Timeline> _timeLineDirector;
    Ref<Animator> _animator;
    std::string _celebrateAnimTrigger;
    std::string _idleAnimTrigger;
    Ref<SceneObject> _canvasHolder;
    Ref<Button> _completeOrderButton;
    Ref<Label> _orderCoinReward;
    std::vector<Ref<MergePackage::OrderRequiredItemVisual>> _requiredItemVisuals;
    Ref<SceneObject> _celebrateParticles;
    Ref<SceneObject> _cameraTarget;
    float _targetFOV = 0;
    bool _celebrating = false;
    MergePackage::OrderPtr _order;
    RoutineHandle _displayRoutine;
    RoutineHandle _pauseTimeLineRoutine;
    bool _used = false;
    bool _initialDrawComplete = false;
};

} // namespace Bramblewick
