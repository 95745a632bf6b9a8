/*
 * Loads the game scene and gives tests shortcuts through it. `Boot` stores the tutorial steps,
 * loads the scene and waits for the board's event; the other helpers need that done. They act on
 * the controllers directly instead of by touch, then let frames run so that the views can follow.
 */
#include "support/game/GameSceneTest.h"

#include "engine/scene/Scenes.h"
#include "game/Registration.h"
#include "merge/model/surroundings/Surroundings.h"
#include "merge/view/orders/OrderVisualController.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

constexpr float LongFrame = 0.1f;

void FinishTutorial() {
    for (const std::string step :
         {"Welcome", "Produce", "Merge", "KeepMerging", "Orders", "OrderCompleted", "Tasks", "AppleTree"}) {
        Preferences::SetInt("TutorialStep" + step, 1);
    }
}

OrderVisualController& OrderStrip() {
    return *BootManager::Instance()->OrderVisualController();
}

} // namespace

GameSceneTest::GameSceneTest() {
    RegisterGameTypes();
}

void GameSceneTest::Boot() {
    if (SkipTutorial) {
        FinishTutorial();
    }
    bool built = false;
    // Subscribed before the load, so a board that is built during `LoadNow` itself is noticed.
    const Subscription watch = IBoardView::OnBoardCreated().Subscribe([&built] { built = true; });
    Scenes::LoadNow("GameScene");
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks.
    ASSERT_TRUE(RunUntil([&built] { return built; }, 5));
    RunFrames(2);
}

void GameSceneTest::Skip(float seconds) {
    for (float passed = 0; passed < seconds; passed += LongFrame) {
        RunFrame(LongFrame);
    }
}

bool GameSceneTest::SkipUntil(const std::function<bool()>& condition, float seconds) {
    for (float passed = 0; passed < seconds && !condition(); passed += LongFrame) {
        RunFrame(LongFrame);
    }
    // Asked once more, so a condition that comes true in the last frame still counts. It should
    // have no side effects, as it is asked repeatedly.
    return condition();
}

void GameSceneTest::ShowBoard(bool shown) {
    // The call does not name the wanted state, so it is made only when the current one differs.
    if (IBoardView& board = *Merge().BoardController(); board.BoardShown() != shown) {
        board.ChangeBoardDisplay(false);
        Skip(1);
    }
}

void GameSceneTest::Give(const std::string& itemKey) {
    Merge().AddCurrency(CurrencyName::Energy, 1);
    ASSERT_TRUE(Merge().CreateItem(nullptr, Merge().ItemsController()->CreateItem(itemKey, nullptr, false))) << itemKey;
}

void GameSceneTest::GiveItemsFor(const Order& order) {
    for (const OrderItem& item : order.GetData()->Items) {
        Give(item.ItemId);
    }
    Skip(1);
}

void GameSceneTest::StartDelivery(OrderPtr order) {
    GiveItemsFor(*order);
    OrderStrip().OrderCompleted(order->Key());
    OrderController::OnOrderComplete().Raise(order->Key());
}

// Taken by value, so the order outlives its removal from any list and its key can still be read
// for the message.
void GameSceneTest::Deliver(OrderPtr order) {
    StartDelivery(order);
    // The watch starts after `StartDelivery`, so only a redraw in the frames that follow counts.
    bool redrawn = false;
    const Subscription watch = OrderStrip().OnOrdersDrawn.Subscribe([&redrawn] { redrawn = true; });
    ASSERT_TRUE(SkipUntil([&redrawn] { return redrawn; })) << order->Key();
    Skip(1);
}

void GameSceneTest::DeliverNext(int count) {
    for (int i = 0; i < count; ++i) {
        // The list is read anew each round, since a delivery changes it. `at` throws when no
        // scripted order is open.
        Deliver(Merge().GetOrdersList().at(0));
    }
}

void GameSceneTest::Reveal(int worldId) {
    World().DisplayItem(&WorldObject(worldId), 0, true);
    World().SaveItemAddedToWorld(&WorldObject(worldId), true);
    Skip(1);
}

MergeController& GameSceneTest::Merge() {
    return Surroundings::HostedController();
}

int GameSceneTest::CountOnBoard(std::string_view keyPrefix) {
    // This is a plain prefix test: a prefix that ends in 1 also counts keys that go on to 10.
    return static_cast<int>(std::ranges::count_if(Merge().MergeModel().GetBoard(), [keyPrefix](const CellPtr& cell) {
        return cell->HasPlayableItem() && cell->Item()->Config().Key.starts_with(keyPrefix);
    }));
}

Vec3 GameSceneTest::CameraPosition() {
    return CameraMovement::Instance()->Object().Parent()->WorldPosition();
}

} // namespace Bramblewick
