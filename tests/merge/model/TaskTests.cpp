/*
 * Follows world tasks from becoming available to being bought and shown. A task depends on the
 * player's level and on revealed world items; buying it saves it at once, while its items appear
 * only after the camera has arrived. The tests raise the camera and board events themselves, so
 * they decide when each step goes on. Badge tells whether a task can be paid for.
 */
#include "support/merge/model/BoardTest.h"

namespace Bramblewick::MergePackage {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TaskTest : public BoardTest {
protected:
    // Returns the same record the controller is given, so tests can compare tasks by pointer. Each
    // call adds a level entry of its own, and entries may repeat a level number. The tests call it
    // before Start.
    TaskDataPtr AddTask(int level, TaskData task) {
        auto record = std::make_shared<TaskData>(std::move(task));
        TaskLevels.Levels.push_back(std::make_shared<TaskLevel>(level, TaskList{record}));
        return record;
    }

    // Looked up on each call, so that no test holds on to the controller across a restart.
    TaskController& Tasks() { return *Merge->TaskController(); }
};

TEST_F(TaskTest, TaskAppearsWithItsItemAndIsKeptFromTheMomentItIsBought) {
    NewPlayer.CurrentCoins = 25;
    const auto fence =
        AddTask(1, {.Key = "fence", .WorldItemIds = {3, 4, 5, 99}, .CoinCost = 25, .RequiredItemIds = {1, 2}});
    Start({"."});
    World->Reveal(2);
    EXPECT_THAT(Tasks().AvailableTasks(), IsEmpty());
    EXPECT_FALSE(Badge->Active());
    World->Reveal(1);
    EXPECT_THAT(Tasks().AvailableTasks(), ElementsAre(fence));
    EXPECT_TRUE(Badge->Active());

    Tasks().DisplayTaskComplete(fence);
    EXPECT_THAT(Heard(), ElementsAre("toggle board", "look at 3"));
    // The purchase is stored before the camera arrives, so quitting in between cannot lose it.
    EXPECT_EQ(Preferences::GetString("TasksState"), R"(["fence"])");
    EXPECT_THAT(FakeWorld::StoredIds(), ElementsAre(3, 4, 5));
    EXPECT_THAT(Analytics, ElementsAre("TaskComplete"));

    Game->OnCameraMoveFinished.Raise();
    Game->OnCameraMoveFinished.Raise();
    // The second camera event adds nothing. Item 99 is not in the world and is skipped, so 5
    // counts as the last one.
    EXPECT_THAT(Heard(), ElementsAre("display 3 after 0", "added 3", "display 4 after 1", "added 4",
                                     "display 5 after 2 final", "added 5 last"));
    EXPECT_FALSE(Badge->Active());

    // Keeps the fence's requirements met after the restart, so just the saved purchase can be what
    // hides it.
    World->StoreWorldItems({1, 2});
    Restart();
    EXPECT_THAT(Tasks().AvailableTasks(), IsEmpty());
}

TEST_F(TaskTest, BadgeFollowsTheFirstPositivePriceAndAnnouncesItsAppearance) {
    Gems = 4;
    AddTask(1, {.Key = "free"});
    AddTask(1, {.Key = "gems", .GemCost = 5, .EnergyCost = 10});
    Start({"."});
    int appearances = 0;
    const auto listening = Tasks().OnAvailableTaskChanged.Subscribe([&] { ++appearances; });
    EXPECT_FALSE(Badge->Active());
    Merge->UpdateCurrency("Gems", 1, "Debug");
    Merge->UpdateCurrency("Gems", 1, "Debug");
    // The first gem reaches the price of 5 and lights the badge. The second leaves it lit, which
    // is not a new appearance. The free task has no price and does not light it.
    EXPECT_EQ(appearances, 1);

    World->Reveal(1);
    EXPECT_FALSE(Badge->Active());
    // The change of 0 buys nothing; it makes the controller work out the badge again.
    Merge->UpdateCurrency("Coins", 0, "Debug");
    EXPECT_TRUE(Badge->Active());
    Tasks().HideNotificationIcon();
    EXPECT_FALSE(Badge->Active());
    EXPECT_TRUE(Tasks().HasCompletableTask());
}

TEST_F(TaskTest, TasksOfANewLevelComeWithItsCelebration) {
    AddOrder(1, "a", {"pie"});
    const auto well = AddTask(2, {.Key = "well", .CoinCost = 10, .RequiredItemIds = {1}});
    AddTask(2, {.Key = "lost", .CoinCost = 10, .RequiredItemIds = {99}});
    AddTask(3, {.Key = "later", .CoinCost = 10});
    Start({"pie"});
    World->Reveal(1);
    Merge->CompleteOrder("a");
    EXPECT_THAT(Tasks().AvailableTasks(), IsEmpty());
    // The order has already raised the level, but its tasks wait for this event. Of the three
    // tasks, one then still lacks an item and one belongs to level 3.
    IBoardView::OnCellItemAnimatedToWorld().Raise("pie");
    EXPECT_THAT(Tasks().AvailableTasks(), ElementsAre(well));
    EXPECT_TRUE(Badge->Active());
}

TEST_F(TaskTest, OnlyTheFirstThreeTasksEndWithThePlayArrowAndNoProducerDoes) {
    for (const int id : {1, FakeWorld::ProducerId, 2, 3}) {
        AddTask(1, {.Key = std::to_string(id), .WorldItemIds = {id}, .CoinCost = 1});
    }
    Start({"."});
    std::vector<bool> arrows;
    while (!Tasks().AvailableTasks().empty()) {
        Tasks().DisplayTaskComplete(Tasks().AvailableTasks().front());
        Game->OnCameraMoveFinished.Raise();
        IBoardView::OnWorldQuestCompleteAction().Raise();
        arrows.push_back(Heard().back() == "play arrow");
    }
    // The second task reveals a producer and gets no arrow, yet it counts towards the first three,
    // so the fourth gets none.
    EXPECT_THAT(arrows, ElementsAre(true, false, true, false));
    EXPECT_FALSE(Game->Shown);
}

TEST_F(TaskTest, SecondPurchaseFinishesTheOneThatWaitsForTheCamera) {
    const auto first = AddTask(1, {.Key = "first", .WorldItemIds = {1}, .CoinCost = 1});
    const auto second = AddTask(1, {.Key = "second", .WorldItemIds = {2}, .CoinCost = 1});
    Preferences::SetString("TasksState", "oops");
    Start({"."});
    ExpectError("TasksState");
    Tasks().DisplayTaskComplete(second);
    // The camera has not reached item 2 yet, so this purchase first shows that item and then sends
    // the camera on to 1. The board is toggled just once.
    Tasks().DisplayTaskComplete(first);
    Game->OnCameraMoveFinished.Raise();
    EXPECT_THAT(Heard(), ElementsAre("toggle board", "look at 2", "display 2 after 0 final", "added 2 last",
                                     "look at 1", "display 1 after 0 final", "added 1 last"));
    EXPECT_EQ(Preferences::GetString("TasksState"), R"(["second","first"])");
}

} // namespace

} // namespace Bramblewick::MergePackage
