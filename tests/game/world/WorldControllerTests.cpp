/*
 * Exercises how the world map reveals its objects and who can use them afterwards. Some tests
 * deliver orders through the running game, where the camera sets off first and the object appears
 * later; others start a reveal with QuestComplete and feed it item arrivals by hand, recording the
 * map's signals in order. The WorldState preference ties the two ends together: it holds the ids
 * of what has been revealed, and it is read again when the game boots.
 */
#include "engine/animation/ClipPlayer.h"
#include "game/world/WorldArea.h"
#include "support/game/GameSceneTest.h"

namespace Bramblewick {
namespace {

using namespace MergePackage;
using testing::ElementsAre;
using testing::IsEmpty;

// The key beside an id is the item whose arrival reveals that object. Two objects share Timber__3,
// which lets a test see one arrival reveal both.
constexpr int TulipBed = 101;       // Flowers__3
constexpr int DaisyRing = 102;      // Flowers__2
constexpr int VegetablePatch = 105; // Timber__3
constexpr int Cottage = 107;        // Timber__3
constexpr int AppleTree = 108;
constexpr int RoseArch = 109;
constexpr int Scarecrow = 110;
constexpr int Beehive = 307;

class WorldControllerTest : public GameSceneTest {
protected:
    // Ids and the end signal go into one list, so that tests can check their order relative to
    // each other. The handlers are registered under World(), so the game must be booted first.
    void Listen() {
        IWorldMap::OnWorldItemDisplayed().Add(
            &World(), [this](IWorldItem& item) { _heard.push_back(std::to_string(item.WorldId())); });
        IBoardView::OnWorldQuestCompleteAction().Add(&World(), [this] { _heard.emplace_back("complete"); });
    }

    /// What the arrival of a board item brings about.
    std::vector<std::string> Arrive(const std::string& itemKey) {
        IBoardView::OnCellItemAnimatedToWorld().Raise(itemKey);
        Skip(1);
        // Hands over the record and leaves an empty one behind, so each call reports only what its
        // own arrival caused.
        return std::exchange(_heard, {});
    }

private:
    std::vector<std::string> _heard;
};

TEST_F(WorldControllerTest, ADeliveryRevealsItsObjectsWhichThenStandWithoutAnimation) {
    Boot();
    ShowBoard();
    StartDelivery(Merge().GetOrdersList().at(0));
    EXPECT_TRUE(CameraMovement::Instance()->Moving());
    EXPECT_FALSE(WorldObject(TulipBed).IsShown());

    ASSERT_TRUE(SkipUntil([] { return WorldObject(TulipBed).IsShown(); }));
    EXPECT_TRUE(WorldObject(TulipBed).Anim()->IsPlaying());
    EXPECT_EQ(CameraPosition(), WorldObject(TulipBed).WorldArea()->GetCameraTarget()->WorldPosition());
    Skip(3);
    ShowBoard(false);
    EXPECT_FALSE(Merge().BoardController()->BoardShown()) << "the returning strip unlocks the board";
    EXPECT_EQ(Preferences::GetString("WorldState"), "[101,1,2,3,4,5]");

    Restart();
    EXPECT_TRUE(WorldObject(TulipBed).IsShown());
    EXPECT_FALSE(WorldObject(TulipBed).Anim()->IsPlaying());
    EXPECT_FALSE(WorldObject(DaisyRing).IsShown());
}

TEST_F(WorldControllerTest, QuittingBeforeTheRevealLosesNothing) {
    Boot();
    // This returns before the object is shown, so the restart interrupts the reveal. Both the
    // tulip bed and the coins must survive it.
    StartDelivery(Merge().GetOrdersList().at(0));
    Restart();
    EXPECT_TRUE(WorldObject(TulipBed).IsShown());
    EXPECT_EQ(Coins(), 10);
}

TEST_F(WorldControllerTest, ABoughtProducerAppearsWhenTheCameraArrivesAndBringsAnOrder) {
    Boot();
    ShowBoard();
    DeliverNext();
    TaskController& tasks = *Merge().TaskController();
    tasks.DisplayTaskComplete(tasks.AvailableTasks().at(0));
    // Ten frames are too few for the camera to arrive, so neither the tree nor the order it brings
    // may be there yet.
    RunFrames(10);
    EXPECT_FALSE(WorldObject(AppleTree).IsShown());
    EXPECT_THAT(Merge().GetWorldOrders(), IsEmpty());

    Skip(2);
    EXPECT_TRUE(Player::CanTap("AppleTree"));
    EXPECT_EQ(Merge().GetWorldOrders().size(), 1u);
    EXPECT_TRUE(Player::Exists("Overhead/Bubble"));
}

TEST_F(WorldControllerTest, ObjectsAppearByKeyAndTheLastExtraEndsTheReveal) {
    Boot();
    Listen();
    // Objects in the first list wait for their item; the extras in the second wait until that list
    // is used up, then appear in order and end the reveal. Timber__3 shows 107 and 105, skipping
    // the tulip bed between them, and a second Timber__3 finds nothing left. Flowers__3 shows 101,
    // then 109, 110 and the end signal. NoWorldObject and the unknown 9999 are passed over.
    World().QuestComplete({&WorldObject(Cottage), &WorldObject(TulipBed), &WorldObject(VegetablePatch)},
                          {RoseArch, Scarecrow, NoWorldObject, 9999});
    EXPECT_THAT(Arrive("Tea__0"), IsEmpty());
    EXPECT_THAT(Arrive("Timber__3"), ElementsAre("107", "105"));
    EXPECT_THAT(Arrive("Timber__3"), IsEmpty());
    EXPECT_THAT(Arrive("Flowers__3"), ElementsAre("101", "109", "110", "complete"));
    EXPECT_EQ(Preferences::GetString("WorldState"), "[107,105,101,109,110]");

    World().QuestComplete({&WorldObject(DaisyRing)}, {});
    EXPECT_THAT(Arrive("Flowers__2"), ElementsAre("102", "complete"));
}

TEST_F(WorldControllerTest, ASecondOrderDuringARevealJoinsIt) {
    Boot();
    Listen();
    World().QuestComplete({&WorldObject(TulipBed)}, {RoseArch});
    // The extras of both orders now wait for the last object of either. 109 came with the first
    // order, yet it does not follow 101; it appears after 102, and the end is signalled once.
    World().QuestComplete({&WorldObject(DaisyRing)}, {Scarecrow});
    EXPECT_THAT(Arrive("Flowers__3"), ElementsAre("101"));
    EXPECT_THAT(Arrive("Flowers__2"), ElementsAre("102", "109", "110", "complete"));
    EXPECT_THAT(Arrive("Flowers__2"), IsEmpty());
}

TEST_F(WorldControllerTest, OnlyRevealedPersonsAreHandedOutAndEachOnlyOnce) {
    // The saved list repeats 2 and contains an unknown id. Loading must cope with both and still
    // leave exactly two persons to hand out.
    Preferences::SetString("WorldState", "[2,9999,4,2]");
    Boot();
    WorldPerson* first = World().GetUnusedWorldPerson();
    WorldPerson* second = World().GetUnusedWorldPerson();
    ASSERT_TRUE(first && second);
    EXPECT_THAT((std::vector{first->ID, second->ID}), testing::UnorderedElementsAre(2, 4));
    EXPECT_FALSE(first->CanBeUsed());
    EXPECT_EQ(World().GetUnusedWorldPerson(), nullptr);

    // Null is accepted and changes nothing. Giving `first` back makes it the only free person, so
    // the next request must return it.
    World().RemoveUsedPerson(nullptr);
    World().RemoveUsedPerson(first);
    EXPECT_TRUE(first->CanBeUsed());
    EXPECT_EQ(World().GetUnusedWorldPerson(), first);
}

TEST_F(WorldControllerTest, AProducerIsFoundForAnyItemOfItsChainOnceRevealed) {
    Preferences::SetString("WorldState", "[1,108]");
    Boot();
    EXPECT_EQ(World().GetWorldProducerForItem("Apples__4"), &WorldObject(AppleTree));
    EXPECT_EQ(World().GetWorldProducerForItem("Honey__2"), nullptr);
    Reveal(Beehive);
    EXPECT_EQ(World().GetWorldProducerForItem("Honey__2"), &WorldObject(Beehive));
}

TEST_F(WorldControllerTest, AnObjectOutsideAnAreaFailsTheMapWhenItLoads) {
    // Well has an area as its parent, while Stray hangs directly under the map. Only Stray breaks
    // the rule, and the error must name it along with the field that refers to it.
    constexpr auto map = R"({"name": "Map", "components": [{"type": "WorldController", "_items": ["#Well", "#Stray"]}],
        "children": [
            {"name": "Meadow", "components": [{"type": "WorldArea"}],
             "children": [{"name": "Well", "active": false, "components": [{"type": "WorldItem", "ID": 901}]}]},
            {"name": "Stray", "active": false, "components": [{"type": "WorldItem", "ID": 902}]}]})";
    EXPECT_THAT([&] { Spawn(map); }, ThrowsMessage<DataError>(testing::EndsWith(
                                         "Map: WorldController._items: Stray: its parent must be a WorldArea")));
}

TEST_F(WorldControllerTest, TheFirstObjectKeepsARepeatedId) {
    Boot();
    const Ref<WorldItem> late =
        Spawn(R"({"name": "Twin", "components": [{"type": "WorldItem", "ID": 101}]})")->Get<WorldItem>();
    ExpectError("Duplicate Item: Twin, ID: 101");
    World().TrackWorldItem(late);
    EXPECT_EQ(WorldObject(TulipBed).Object().Name(), "TulipBed");
    ExpectError("This person is already tracked: Hazel, ID: 1");
    World().TrackWorldPerson(World().GetWorldPerson(1));

    // Clearing frees the ids, so the same object that was refused a moment ago is now accepted
    // under 101, while 102 is no longer found.
    World().ClearWorldItems();
    World().TrackWorldItem(late);
    EXPECT_EQ(World().GetWorldItem(TulipBed), late.Get());
    EXPECT_EQ(World().GetWorldItem(DaisyRing), nullptr);
}

} // namespace
} // namespace Bramblewick
