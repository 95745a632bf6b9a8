/*
 * Checks the stored form of a game: the exact text, what a restart rebuilds from it, and how
 * loading treats broken or incomplete text. Tests that load their own text put it in Preferences
 * before Start or Play, since it is read when the game starts. SaveText returns the current state
 * as text, and Restart plays on from the saved state. The last two tests cover the separate player
 * record and the icon table.
 */
#include "engine/data/Assets.h"
#include "merge/model/config/AssetSpriteProvider.h"
#include "support/merge/model/BoardTest.h"

#include <nlohmann/json.hpp>

namespace Bramblewick::MergePackage {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using SaveTest = BoardTest;

TEST_F(SaveTest, TextHasEveryMemberInItsFixedOrder) {
    // Two chains keep UnlockedItems short enough to write out below.
    Chains = {Chains[0], Chains[2]};
    Config("mill").Production.RechargeCount = 2;
    AddOrder(1, "a", {"pie"}).PersonageIcon = "Hazel";
    Start({"mill . 4:."});
    Use(0, 0);
    // Taking the item out again does not shorten the slot list: the emptied slot is still written,
    // as an item whose texts are empty.
    Merge->PutToInventory({1, 0});
    Merge->PlaceFromInventory(Merge->GetInventory().Items[0]->ID);

    const std::string idle = R"({"itemsList":[],"nextRechargeTimestamp":0,"rechargeIteration":0,"itemState":0})";
    const std::string open = R"({"Condition":{"UnlockWith":0,"LevelRequired":0,"NeighbourMergeV2":false},)";
    const std::string noPerson = R"("ExtraWorldItemsID":[],"WorldProducerOrder":false,"WorldPerson":{"instanceID":0}})";
    // Two keys were drawn and one was used, so one wheat is left in the mill. Food has met level 3
    // although no pie was on the board: the order that asks for one counts as an encounter. The
    // timestamp can be compared literally only while the test clock starts at a fixed moment.
    EXPECT_EQ(SaveText(),
              R"({"BoardState":{"SizeX":3,"SizeY":1,"Cells":[)" + open +
                  R"("ItemKey":"mill","ProductionData":{"itemsList":["wheat"],)"
                  R"("nextRechargeTimestamp":639171144600000000,"rechargeIteration":1,"itemState":0},)"
                  R"("IsLocked":false,"X":0,"Y":0,"MarkedForRemoval":false},)" +
                  open + R"("ItemKey":"wheat","ProductionData":)" + idle +
                  R"(,"IsLocked":false,"X":1,"Y":0,"MarkedForRemoval":false},)"
                  R"({"Condition":{"UnlockWith":1,"LevelRequired":4,"NeighbourMergeV2":false},"ItemKey":"",)"
                  R"("ProductionData":)" +
                  idle +
                  R"(,"IsLocked":true,"X":2,"Y":0,"MarkedForRemoval":false}]},)"
                  R"("UnlockedItems":[{"ChainName":"Food","UnlockedLevels":[0],"EncounteredLevels":[3]},)"
                  R"({"ChainName":"Mill","UnlockedLevels":[0],"EncounteredLevels":[]}],)"
                  R"("Inventory":{"Items":[{"ID":"","ItemKey":"","ChainKey":"","ItemIcon":"","ProductionData":)" +
                  idle +
                  R"(}],"SlotsCount":3,"MaxSlotsCount":5,"Prices":[0,0,0,50,80]},)"
                  R"("NonInventory":{"NonInventoryItems":[]},"OrdersState":{"CompletedOrders":[],"CurrentOrders":[)"
                  R"({"Key":"a","RequiredCompletedOrders":[],"Items":[{"ItemId":"pie","Count":1,"WorldObjectID":-1}],)"
                  R"("Rewards":[{"Type":0,"RewardName":"Coins","RewardCount":10}],"PersonageIcon":"Hazel",)" +
                  noPerson +
                  R"(],"ClearBoarOrderRegeneration":0,"ClearBoardOrder":{"Key":"","RequiredCompletedOrders":[],)"
                  R"("Items":[],"Rewards":[],"PersonageIcon":"",)" +
                  noPerson + R"(,"WorldOrders":[]}})");
}

TEST_F(SaveTest, RestartGivesTheSameTextExceptForThePersonsNumber) {
    AddOrder(1, "a", {"pie"});
    LevelConfig(1).GenerationData = {{{"Wood", 0, 2, 2, 3, 1}}, 1, 2};
    World->StoreWorldItems({FakeWorld::ProducerId});
    World->Reveal(FakeWorld::ProducerId);
    Start({"mill . . twig", ". log n:pie m:dough"});
    for (int tap = 0; tap < 3; ++tap) {
        Use(0, 0);
    }
    Merge->PutToInventory({3, 0});
    Merge->PutToInventory({1, 1});
    Merge->PlaceFromInventory(Merge->GetInventory().Items[0]->ID);
    Merge->PutToNonInventory("sack");
    const std::string before = SaveText();

    Restart();
    const Json::json_pointer person("/OrdersState/WorldOrders/0/WorldPerson/instanceID");
    Json after = Json::parse(SaveText());
    // The text carries just a number for the person, so parsing alone leaves the pointer empty;
    // the restarted game has to attach the person again.
    EXPECT_FALSE(MergePlayerState::FromText(before)->OrdersState->WorldOrders.at(0)->WorldPerson);
    EXPECT_TRUE(Merge->GetWorldOrders().at(0)->GetData()->WorldPerson);
    // The person's number differs from run to run. It is copied over so that the rest can be
    // compared as one string, which also needs Json to keep members in their written order.
    after[person] = Json::parse(before).at(person);
    EXPECT_EQ(after.dump(), before);
    EXPECT_EQ(At(0, 0)->Item()->State(), ItemState::Recharging);
}

TEST_F(SaveTest, UnreadableTextsStartTheInitialBoard) {
    InstallAssets({"pie twig"});
    const auto board = [](const std::string& cells) {
        return R"({"BoardState":{"SizeX":2,"SizeY":1,"Cells":[)" + cells + "]}}";
    };
    // After the texts that are no save at all come boards of 2 by 1 cells with one cell too few,
    // with X or Y out of range, and with the same cell twice. The last size multiplies to 2^32,
    // which is 0 in 32 bits and would then agree with its empty cell list.
    for (const std::string& text :
         {std::string("garbage"), std::string("{}"), std::string("[1]"), std::string("null"), board(R"({"X":0})"),
          board(R"({"X":0},{"X":2})"), board(R"({"X":0},{"X":1,"Y":-1})"), board(R"({"X":1},{"X":1})"),
          std::string(R"({"BoardState":{"SizeX":65536,"SizeY":65536,"Cells":[]}})")}) {
        Preferences::SetString(MergePlayerState::PreferenceKey, text);
        Play();
        EXPECT_THAT(Board(), ElementsAre("pie twig")) << text;
        EXPECT_EQ(Merge->GetInventory().SlotsCount, 3) << text;
    }
}

TEST_F(SaveTest, SparseTextLoadsWithDefaultsAndWithoutDeliveredItems) {
    // The first cell listed is X 1 and the second has no X, which counts as 0, so cells are placed
    // by coordinate and not by their position in the list. The pie marked for removal is dropped
    // along with its mark.
    Preferences::SetString(MergePlayerState::PreferenceKey, R"({"Unknown":1,"BoardState":{"SizeX":2,"SizeY":1,"Cells":[
        {"X":1,"ItemKey":"log"},{"ItemKey":"pie","MarkedForRemoval":true}]},
        "UnlockedItems":[{"ChainName":"Food","UnlockedLevels":[1,1],"EncounteredLevels":[1]}],
        "Inventory":{"Items":[{"ItemKey":"twig"}],"SlotsCount":4,"MaxSlotsCount":99}})");
    Start({"."});
    EXPECT_THAT(Board(), ElementsAre(". log"));
    EXPECT_FALSE(At(0, 0)->MarkedForRemoval());
    // The repeated level 1 is kept once.
    EXPECT_THAT(Merge->GetMergeChain("Food")->UnlockedLevels, ElementsAre(1));
    EXPECT_THAT(Merge->GetMergeChain("Food")->EncounteredLevels, ElementsAre(1));
    // The saved item had no ID, so loading gives it a new one of 36 characters.
    EXPECT_EQ(Merge->GetInventory().Items.at(0)->ID.size(), 36U);
    // The maximum comes from the configuration, not from the saved 99.
    EXPECT_EQ(Merge->GetInventory().MaxSlotsCount, 5);
}

TEST_F(SaveTest, ACellWithALockOfNoKnownKindLoadsOpen) {
    Preferences::SetString(MergePlayerState::PreferenceKey, R"({"BoardState":{"SizeX":3,"SizeY":1,"Cells":[
        {"X":0,"ItemKey":"log","IsLocked":true},
        {"X":1,"ItemKey":"pie","IsLocked":true,"Condition":{"UnlockWith":7}},
        {"X":2,"ItemKey":"twig","IsLocked":true,"Condition":{"UnlockWith":3}}]}})");
    Start({"."});
    // A missing condition and the unknown kind 7 both override IsLocked and open the cell, which
    // keeps its item. Kind 3 is a known lock and stays.
    EXPECT_THAT(Board(), ElementsAre("log pie m:twig"));
}

TEST_F(SaveTest, BrokenInitialBoardFailsTheStartByName) {
    // The rows differ in width, two cells against one, so no board can be built. The error has to
    // name the asset at fault.
    EXPECT_THAT([this] { Start({"pie pie", "pie"}); }, ThrowsMessage<DataError>(HasSubstr("InitialState")));
    EXPECT_FALSE(Merge->IsRunning());
}

TEST_F(SaveTest, UnreadablePlayerRecordCountsAsAbsent) {
    PlayerState{2, 30, 400}.Store();
    EXPECT_EQ(Preferences::GetString("PlayerState"), R"({"CurrentLevel":2,"CurrentEnergy":30,"CurrentCoins":400})");
    Preferences::SetString("PlayerState", "{");
    EXPECT_EQ(PlayerState::Load(), std::nullopt);
    ExpectError("PlayerState");
}

TEST_F(SaveTest, FirstIconOfANameWinsAndUnknownNamesGetTheDefault) {
    Assets::Provide("Icons", R"({"type":"IconsAsset","defaultSprite":"board/selection","IconsConfig":[
        {"iconName":"Tile","iconSprite":"board/cell_light"},{"iconName":"Tile","iconSprite":"board/cell_dark"}]})");
    const AssetSpriteProvider icons;
    EXPECT_EQ(icons.GetSprite("Tile").Name(), "board/cell_light");
    // Names are compared with case, so "tile" does not find "Tile".
    EXPECT_EQ(icons.GetSprite("tile").Name(), "board/selection");
}

} // namespace

} // namespace Bramblewick::MergePackage
