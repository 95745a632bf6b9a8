/*
 * Covers the orders given by persons on the world map and the producers that stand there. Every
 * test starts with one person and a newly revealed tree, whose arrival brings the first order and
 * its bubble. From there a test either taps the tree to select it and make items, or fulfils the
 * order and follows the camera, the payment, the celebration and the next bubble.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/ui/Image.h"
#include "support/game/GameSceneTest.h"

namespace Bramblewick {
namespace {

using namespace MergePackage;

constexpr int Barnaby = 2;
constexpr int AppleTree = 108;

/// Hazel is the only person on the map, and the apple tree has just been revealed.
class WorldOrdersTest : public GameSceneTest {
protected:
    void SetUp() override {
        Preferences::SetString("WorldState", "[1]");
        Boot();
        // Without a bubble at this point, the one that the tests find later can be put down to the
        // tree.
        ASSERT_FALSE(Player::Exists("Hazel//Bubble"));
        Reveal(AppleTree);
    }

    void TapTree() {
        Hand.Tap("AppleTree");
        Skip(1.5f);
    }

    // Fetched anew on each call: after a completion this is the following order, not the one a
    // test began with. It throws when there is no order.
    static OrderPtr HazelsOrder() { return Merge().GetWorldOrders().at(0); }
    static bool HazelStrolls() { return Player::Find<Timeline>("Hazel/Picture")->IsPlaying(); }
    static bool TreeIsSelected() { return Player::Exists("AppleTree/Selected"); }
};

TEST_F(WorldOrdersTest, TheFirstTapOpensTheBoardAndTheNextOnesProduce) {
    TapTree();
    EXPECT_TRUE(Merge().BoardController()->BoardShown());
    EXPECT_TRUE(TreeIsSelected());
    EXPECT_EQ(CountOnBoard("Apples"), 0);

    TapTree();
    EXPECT_EQ(CountOnBoard("Apples"), 1);
    EXPECT_EQ(Energy(), 99);
}

TEST_F(WorldOrdersTest, TheTimerShowsFromTheEndOfTheBatchToTheEndOfTheRecharge) {
    Item& tree = *World().ActiveWorldProducers().at(0)->ProducerItem();
    const auto half = static_cast<float>(tree.Config().Production.RechargeTime) / 2;
    // The recharge clock starts with this first item, not with the last of the batch. At half time
    // items are left and the tree is still ready; once the batch is emptied the timer appears
    // already half full (0.5), and the other half, plus a second of slack, completes it.
    tree.GetNextItem();
    Skip(half);
    EXPECT_TRUE(Player::Exists("AppleTree//Ready"));

    while (tree.GetNextItem()) {
    }
    RunFrame();
    EXPECT_FALSE(Player::Exists("AppleTree//Ready"));
    EXPECT_NEAR(Player::Find<Image>("AppleTree//Timer/Fill")->FillAmount(), 0.5f, 0.02f);
    Skip(half + 1);
    EXPECT_TRUE(Player::Exists("AppleTree//Ready"));
    EXPECT_FALSE(Player::Exists("AppleTree//Timer"));
}

TEST_F(WorldOrdersTest, SelectingACellOrHidingTheBoardEndsTheSelection) {
    TapTree();
    const CellGrid& board = Merge().MergeModel().GetBoard();
    const CellPtr cell = *std::ranges::find_if(board, &Cell::HasPlayableItem);
    Merge().Select(cell->X(), cell->Y());
    Skip(0.3f);
    EXPECT_FALSE(TreeIsSelected());

    TapTree();
    EXPECT_TRUE(TreeIsSelected());
    // The tap after a lost selection only selects again, so there is still no apple.
    EXPECT_EQ(CountOnBoard("Apples"), 0);
    ShowBoard(false);
    EXPECT_FALSE(TreeIsSelected());
}

TEST_F(WorldOrdersTest, ADragOnAProducerIsNeitherATapNorAPan) {
    const Vec3 before = CameraPosition();
    Hand.DragBy("AppleTree", {-30, 0});
    Skip(1);
    EXPECT_FALSE(TreeIsSelected());
    EXPECT_EQ(CameraPosition(), before);
    TapTree();
    EXPECT_TRUE(TreeIsSelected());
}

TEST_F(WorldOrdersTest, TheBubblesButtonPaysAndTheNextOrderWaitsForTheCelebration) {
    const OrderPtr order = HazelsOrder();
    const int reward = order->GetData()->Rewards.at(0).RewardCount;
    EXPECT_EQ(Player::TextOf("Hazel//Amount"), "+" + std::to_string(reward));
    EXPECT_FALSE(Player::Exists("Hazel//Complete"));
    // Hiding the button does not stop a direct call, so completing an order whose items are
    // missing has to throw.
    EXPECT_THROW(World().GetWorldPerson(1)->CompleteOrder(), std::logic_error);

    ShowBoard();
    GiveItemsFor(*order);
    // Hazel stops as soon as her order can be completed, and walks on once the camera has been to
    // her.
    EXPECT_FALSE(HazelStrolls());
    Skip(5);
    EXPECT_TRUE(HazelStrolls());
    EXPECT_EQ(CameraPosition(), Player::Find("Hazel/CameraTarget")->WorldPosition());

    Hand.Tap("Hazel//Complete");
    EXPECT_EQ(Coins(), reward);
    ASSERT_TRUE(SkipUntil([] { return Player::Exists("Hazel/Confetti"); }));
    Skip(1.5f);
    EXPECT_EQ(Player::Find<Animator>("Hazel//Figure")->StateName(), "Celebrate");
    EXPECT_FALSE(Player::Exists("Hazel//Bubble"));

    Skip(2);
    EXPECT_TRUE(Player::Exists("Hazel//Bubble"));
    EXPECT_FALSE(Player::Exists("Hazel/Confetti"));
    EXPECT_TRUE(HazelStrolls());
    EXPECT_NE(HazelsOrder(), order);
    EXPECT_FALSE(Player::Exists("AreaProgress//Banner")) << "world orders do not move the bar";
}

TEST_F(WorldOrdersTest, AnOrderDeliveredDuringTheCelebrationNeverAppearsInTheBubble) {
    ShowBoard();
    StartDelivery(HazelsOrder());
    ASSERT_TRUE(SkipUntil([] { return Player::Exists("Hazel/Confetti"); }));
    Reveal(Barnaby);
    // With Barnaby revealed and Hazel unavailable, the order that follows must go to him.
    // Delivering Hazel's waiting order while her confetti is still up removes it before its bubble
    // was due.
    World().GetWorldPerson(1)->Available = false;
    StartDelivery(HazelsOrder());
    ASSERT_TRUE(Player::Exists("Hazel/Confetti"));

    Skip(8);
    EXPECT_TRUE(Player::Exists("Barnaby//Bubble"));
    EXPECT_FALSE(Player::Exists("Hazel//Bubble"));
}

TEST_F(WorldOrdersTest, AnOrderThatIsReadyAtTheStartDoesNotCallTheCamera) {
    const Vec3 start = CameraPosition();
    // The items are on the board before the restart, so the order is ready from the first moment.
    // Becoming ready during play would have moved the camera to Hazel.
    GiveItemsFor(*HazelsOrder());
    Restart();
    Skip(2);
    EXPECT_TRUE(Player::Exists("Hazel//Complete"));
    EXPECT_TRUE(HazelStrolls());
    EXPECT_EQ(CameraPosition(), start);
}

} // namespace
} // namespace Bramblewick
