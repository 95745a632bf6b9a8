#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/config/ISpriteProvider.h"
#include "merge/model/items/MergeChain.h"
#include "merge/model/orders/Order.h"

namespace Bramblewick {
class SceneObject;
class ScrollView;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

class BoardController;
class MergeController;
class MergeInfoPanel;
class OrderVisual;
class VisualController;
class VisualControllerEventDistributor;

/// The strip of order cards: completable ones first, then those partly matched, then the rest. From a completion until
/// the cards are redrawn after the last reveal under way, the strip is away and the board is locked.
class OrderVisualController : public Component {
public:
    /// After a redraw that made a card or was forced.
    Event<> OnOrdersDrawn;

    void Initialise(VisualController& gameVisualController, std::shared_ptr<ISpriteProvider> gameSpriteManager,
                    MergeController& mergeController);
    /// Completes an order in the model and plays that out. Throws when no card has the key; for an order that lacks
    /// items or is being played out already it only logs a warning.
    void OrderCompleted(const std::string& orderKey);
    /// Opens the item's chain window.
    void ShowInfoPanel(const ItemConfig& item);
    void HideOrderPanel();
    void ShowOrderPanel();

    [[nodiscard]] bool HasCompletableOrder() const;
    /// In the order of their creation; none past the end.
    [[nodiscard]] Ref<OrderVisual> GetOrderVisual(int index) const;
    [[nodiscard]] int GetActiveOrdersCount() const { return static_cast<int>(orderVisuals.size()); }
    [[nodiscard]] const std::shared_ptr<ISpriteProvider>& SpriteManager() const { return spriteManager; }

    static void Describe(Fields<OrderVisualController>& fields);

private:
    using Cards = std::vector<Ref<OrderVisual>>;

    void CreateInitialOrders();
    void CreateAllOrders(const OrderList& orders);
    Ref<OrderVisual> CreateOrder(const OrderPtr& order, bool initialOrders);
    void UpdateAllOrders(const OrderList& orders, bool forceUpdate, bool firstWorldOrder);
    void UpdateOrdersPosition(bool firstWorldOrder);
    void MoveWorldOrdersToFront();
    Routine ResetScrollRect();
    void AwaitReveal(const Ref<OrderVisual>& card);
    void HideOrder();
    void HideOrdersOnArrival(const std::string& itemKey);
    void HideRevealedOrders(bool itemArrived);
    [[nodiscard]] static bool RevealEnded(const OrderData& order, bool itemArrived);
    Routine HideOrderAfterDelay(Ref<OrderVisual> order, float delay);
    void ShowOrderPanelAfterReveals();
    void Slide(bool hide);
    Routine AnimateOrderPanel(bool hide);
    void ResetSubscriptions(VisualControllerEventDistributor& eventDistributor);
    void AbandonCompletions();

    Ref<OrderVisual> orderVisualTemplate;
    Ref<SceneObject> orderHolder;
    Ref<ScrollView> _scrollRect;
    Ref<MergeInfoPanel> infoPanel;
    Ref<BoardController> boardController;
    Ref<VisualController> visualController;
    Cards orderVisuals;
    std::shared_ptr<ISpriteProvider> spriteManager;
    Ref<MergeController> _mergeController;
    /// The cards that were completable when they were last arranged.
    Cards _completeOrders;
    bool _firstWorldOrder = false;
    /// The cards of completed orders, until their reveals end. The strip comes back once there are none.
    Cards _deliveredOrders;
    std::optional<Vec2> _shownPosition;
    RoutineHandle _slide;
};

} // namespace Bramblewick::MergePackage
