/*
 * Checks the panels around the board: the bottom panel with its sell, skip and undo offers, the
 * inventory window, the chain window and the claim button. The fixture's helpers turn what is on
 * the screen into lists of short strings, so that a test taps something and compares whole lists.
 * Item configs and slot settings are changed before Open. Two tests build plain objects from JSON
 * instead, to try the components with a layout other than the board's own.
 */
#include "merge/model/config/AssetSpriteProvider.h"
#include "merge/view/info/InfoPanel.h"
#include "merge/view/inventory/MergeInventoryCell.h"
#include "merge/view/panels/BottomPanelController.h"
#include "merge/view/panels/UpperPanelController.h"
#include "support/merge/view/BoardViewTest.h"

namespace Bramblewick::MergePackage {
namespace {

using testing::ElementsAre;

class PanelsTest : public BoardViewTest {
protected:
    /// What the bottom panel says above its hint.
    Journal PanelTexts() const {
        Journal texts;
        for (const auto& label : Root->Find("Board/BottomPanel")->GetAllInDescendants<Label>()) {
            if (!label->Text().empty() && label->Object().Name() != "Hint") {
                texts.push_back(label->Text());
            }
        }
        return texts;
    }

    Ref<SceneObject> Slot(int index) const { return Root->Find("InventoryWindow/Panel/Slots")->Child(index); }

    /// Per slot its item, its price, "empty" or "locked".
    Journal SlotLooks() const {
        Journal looks;
        for (const auto& slot : Slot(0)->Parent()->ChildList()) {
            // A look counts as shown when its image is enabled. The checks run in order and the
            // item is the fallback, so its icon is read only when the other three are off.
            const auto shows = [&](const char* part) { return slot->Find(part)->Get<Image>()->Enabled(); };
            looks.push_back(shows("Empty")      ? "empty"
                            : shows("Locked")   ? "locked"
                            : shows("Purchase") ? Player::TextOf(slot->Find("Purchase/Buy"))
                                                : KeyOn(slot->Find("Filled/Remove/Icon")->Get<Image>()));
        }
        return looks;
    }

    /// Per cell its item, after "grey " where it is; "?" for a blank one.
    static Journal CellsOf(const Ref<SceneObject>& row) {
        Journal cells;
        for (const auto& cell : row->ChildList()) {
            // A blank cell has no Icon child at all, so its absence is tested before the image is
            // asked for.
            const auto icon = cell->Find("Icon") ? cell->Find("Icon")->Get<Image>() : nullptr;
            cells.push_back(icon ? (icon->Greyscale() > 0 ? "grey " : "") + KeyOn(icon) : "?");
        }
        return cells;
    }

    /// Turns wheat into a producer of twigs and of something unknown, and dough into one that adds logs.
    void MakeFoodProduce() {
        // Wheat comes just before dough in its chain, so the chain window can compare what one
        // level makes with what the next one adds.
        Config("wheat").IsProducer = Config("dough").IsProducer = true;
        Config("wheat").Production = {{{"twig", 1}, {"unknown", 0}}, 60, 3, 1, 10};
        Config("dough").Production = {{{"twig", 1}, {"log", 1}}, 60, 3, 1, 10};
    }
};

TEST_F(PanelsTest, TheBottomPanelDescribesTheSelectionAndOffersASaleOnlyWhereAllowed) {
    Open({"dough coin mill m:log"});
    // The coin adds what a tap collects. The mill has no sale because its config does not allow
    // deletion, and the `m:` log is not for sale either.
    const Journal expected[] = {{"dough. Level 2", "Sell for 3"},
                                {"coin. Level 1. Tap to collect 5", "Sell for 3"},
                                {"mill. Level 1"},
                                {"log. Level 2"}};
    for (int x = 0; x < 4; ++x) {
        TapCell(x, 0);
        EXPECT_EQ(PanelTexts(), expected[x]);
    }
    Merge->Unselect();
    EXPECT_THAT(PanelTexts(), ElementsAre());
    // Selling with nothing selected logs an error instead of throwing; it has to be announced
    // before the call.
    ExpectError("Tried to sell an unselected cell");
    Root->GetInDescendants<BottomPanelController>()->Sell();
}

TEST_F(PanelsTest, AnExhaustedProducerCanBeSkippedSoldAndBoughtBack) {
    Config("mill").CanBeDeleted = true;
    NewPlayer.CurrentCoins = 20;
    Open({"mill"});
    // The first tap selects the mill and the next three use up what it can produce.
    for (int tap = 0; tap < 4; ++tap) {
        TapCell(0, 0);
    }
    RunFrame();
    // The price falls as the recharge goes on, so either figure is accepted after the first few
    // frames.
    EXPECT_THAT(PanelTexts(), ElementsAre("mill. Level 1", testing::MatchesRegex("Skip for [56]")));
    Clock::Advance(TimeSpan::FromSeconds(30));
    RunFrame();
    // The price is read from the model once the clock has moved, and is compared with the panel
    // now and with the coins spent at the end.
    const int price = At(0, 0)->Item()->GetCurrencyAmountToRemoveCooldown();
    EXPECT_LT(price, 5);
    EXPECT_EQ(PanelTexts().back(), fmt::format("Skip for {0}", price));
    EXPECT_TRUE(Shows(0, 0, "Timer") && !Shows(0, 0, "Ready"));
    // Thirty seconds are half of the recharge.
    EXPECT_NEAR(PartOf(0, 0, "Timer/Fill")->FillAmount(), 0.5, 0.01);

    Hand.Tap("SpeedUp/Action");
    RunFrame();
    EXPECT_TRUE(Shows(0, 0, "Ready") && !Shows(0, 0, "Timer"));
    EXPECT_EQ(PanelTexts().back(), "Sell for 3");

    Hand.Tap("Sell/Action");
    RunFrame();
    EXPECT_EQ(Shown(0, 0), ".");
    EXPECT_FALSE(Shows(0, 0, "Ready"));
    EXPECT_THAT(PanelTexts(), ElementsAre("Undo sell?", "Undo"));

    // Undo gives the mill back and takes the 3 coins of the sale away again, so of the 20 coins
    // just the price of the skip is missing.
    Hand.Tap("Undo/Action");
    Settle();
    EXPECT_EQ(Shown(0, 0), "mill");
    EXPECT_EQ(Player::TextOf("Coins/Value"), std::to_string(20 - price));
    EXPECT_THAT(PanelTexts(), ElementsAre());
}

TEST_F(PanelsTest, TheSkipOfferGivesWayWhenTheRechargeEnds) {
    Open({"mill"});
    for (int tap = 0; tap < 4; ++tap) {
        TapCell(0, 0);
    }
    ASSERT_TRUE(Player::Exists("SpeedUp/Action"));
    // One second more than the recharge takes. One frame must be enough for the offer to vanish,
    // and no sale replaces it, as this mill cannot be deleted.
    Clock::Advance(TimeSpan::FromSeconds(61));
    RunFrame();
    EXPECT_THAT(PanelTexts(), ElementsAre("mill. Level 1"));
}

TEST_F(PanelsTest, AnItemGoesIntoTheInventoryAndBackAndSlotsAreBoughtInTurn) {
    // There are four prices for five slots, and the last slot repeats the final price of 80. The
    // 130 gems pay for the third and fourth slots, 50 and 80, and leave nothing for the fifth.
    Slots = {.InitialSlotsCount = 2, .MaxSlotsCount = 5, .SlotsPrices = {0, 0, 50, 80}};
    Gems = 130;
    Open({"dough"});
    Hand.DragAt(Pixel(0, 0), Player::PositionOf("InventoryButton"));
    EXPECT_EQ(Shown(0, 0), ".");
    Hand.Tap("InventoryButton");
    Settle();
    EXPECT_THAT(SlotLooks(), ElementsAre("dough", "empty", "50", "locked", "locked"));

    Hand.Tap(Slot(0)->Find("Filled/Info"));
    Settle();
    EXPECT_EQ(Player::TextOf("ChainWindow//Title"), "dough");
    // The chain window lies over the slots, so it has to be closed before the purchases.
    EXPECT_FALSE(Player::CanTap(Slot(0)->Find("Filled/Info")));
    Hand.Tap("ChainWindow//Close");

    // Slots open in turn: buying one puts a price on the next. The third tap finds no gems left,
    // so the last slot still shows 80.
    for (const int slot : {2, 3, 4}) {
        Hand.Tap(Slot(slot)->Find("Purchase/Buy"));
    }
    EXPECT_THAT(SlotLooks(), ElementsAre("dough", "empty", "empty", "empty", "80"));
    Merge->AddCurrency(CurrencyName::Gems, 80);
    // Gems that arrive while the window is open do not make the slot purchasable. A tap at its
    // place changes nothing until the window has been closed and opened again.
    Hand.TapAt(Player::PositionOf(Slot(4)->Find("Purchase/Buy")));
    EXPECT_EQ(SlotLooks().back(), "80");
    Hand.Tap("InventoryWindow//Close");
    Hand.Tap("InventoryButton");
    Settle();
    Hand.Tap(Slot(4)->Find("Purchase/Buy"));

    Hand.Tap(Slot(0)->Find("Filled/Remove"));
    // The slot is empty at once, before the dough has settled on the board.
    EXPECT_THAT(SlotLooks(), testing::Each("empty"));
    Settle();
    EXPECT_THAT(Board(), testing::Contains(testing::HasSubstr("dough")));
    ExpectViewsMatchModel();
}

TEST_F(PanelsTest, TheChainWindowShowsWhatThePlayerHasMetAndWhatAProducerMakes) {
    MakeFoodProduce();
    Open({"wheat m:bread dough"});
    // The second round must show the same rows, which it would not if opening the window added to
    // those already there.
    for (int time = 0; time < 2; ++time) {
        // Selects through the model, because a tap on the wheat while it is still selected would
        // make it produce.
        Merge->Select(0, 0);
        Hand.Tap("Sell/Card");
        Settle();
        EXPECT_EQ(Player::TextOf("ChainWindow//Level"), "Level 1");
        const auto chain = Player::Find("ChainWindow//Chain");
        // An item that is on the board just as `m:` is grey, and one not met at all is blank. The
        // chain's last item is therefore "?".
        EXPECT_THAT(CellsOf(chain), ElementsAre("wheat", "dough", "grey bread", "?"));
        // The item the window was opened for has a background tint of its own.
        EXPECT_NE(chain->Child(0)->Get<Image>()->Tint(), chain->Child(1)->Get<Image>()->Tint());
        // Arrows lead to the next item, so the last cell has none.
        EXPECT_TRUE(chain->Child(2)->Find("Arrow") && !chain->Child(3)->Find("Arrow"));
        // The product without a config is left out here, and the next row lists just what dough
        // adds, not the twigs that wheat makes too.
        EXPECT_THAT(CellsOf(Player::Find("Produces/Items")), ElementsAre("twig"));
        EXPECT_THAT(CellsOf(Player::Find("ProducesNext/Items")), ElementsAre("log"));
        Hand.Tap("ChainWindow//Close");
    }
    TapCell(2, 0);
    Hand.Tap("Sell/Card");
    EXPECT_TRUE(Player::Exists("Produces"));
    // The item after dough produces nothing, so there is no block for the next level.
    EXPECT_FALSE(Player::Exists("ProducesNext"));
}

TEST_F(PanelsTest, ThePlainChainWindowCountsLevelsFromZeroAndReplacesItsRows) {
    MakeFoodProduce();
    Open({"wheat m:dough"});
    WriteAsset("templates/Plain.json",
               R"({"components": [{"type": "Image"}, {"type": "DisplayItem", "itemImage": "Icon",
        "backgroundImage": "."}], "children": [{"name": "Icon", "components": [{"type": "Image"}]}]})");
    // Several parts do double duty: the three labels also hold the rows of cells, and the window
    // itself is its own close button.
    const auto window = Spawn(R"({"components": [{"type": "Image"}, {"type": "Button"},
        {"type": "InfoPanel", "displayItemTemplate": "@Plain", "itemUndiscoveredInChain": "Undiscovered",
         "itemImage": ".", "itemLevelImage": "Circle", "itemLevelTextInCircle": "Circle/Text", "itemName": "Name",
         "itemLevelText": "Level", "producesText": "Now", "producesNextLevelText": "Next", "closeButton": ".",
         "mergeChainImageHolder": "Name", "produceItemsImageHolder": "Now", "produceAtNextLevelImageHolder": "Next",
         "objectHolder": "."}], "size": [100, 100],
        "children": [
            {"name": "Circle", "components": [{"type": "Image"}], "children": [{"name": "Text", "template": "Ui/Text"}]},
            {"name": "Name", "template": "Ui/Text"}, {"name": "Level", "template": "Ui/Text"},
            {"name": "Now", "template": "Ui/Text"}, {"name": "Next", "template": "Ui/Text"}]})",
                              Root);
    const auto panel = window->Get<InfoPanel>();
    // Gives the panel its event distributor before the first ShowWindow.
    panel->Initialise(Visual->EventDistributor());
    const auto show = [&](const std::string& key) {
        panel->ShowWindow(key, *Visual->GetMergeChain("Food"), Visual->GetAllChains(), AssetSpriteProvider());
        RunFrame();
    };

    // Pie comes first because it makes nothing, which turns the "Now" label off. The following
    // call for wheat must then replace the chain row instead of adding to it.
    show("pie");
    EXPECT_FALSE(window->Find("Circle")->Get<Image>()->Enabled() || window->Find("Now")->Get<Label>()->Enabled());
    show("wheat");
    // Wheat is the first of its chain: 0 here, whereas the board's own chain window calls it level
    // 1.
    EXPECT_EQ(Player::TextOf(window->Find("Level")), "Level 0");
    EXPECT_THAT(CellsOf(window->Find("Name")), ElementsAre("wheat", "grey dough", "?", "?"));
    // This window keeps a blank cell for the unknown product, where the other one leaves it out.
    EXPECT_THAT(CellsOf(window->Find("Now")), ElementsAre("twig", "?"));
    EXPECT_THAT(CellsOf(window->Find("Next")), ElementsAre("log"));
    Hand.Tap(window);
    EXPECT_FALSE(window->Active());
}

TEST_F(PanelsTest, TheSimpleSlotShowsOneLookAtATimeAndReportsItsIndex) {
    const auto object = Spawn(R"({"components": [{"type": "MergeInventoryCell", "locked": "L", "empty": "E",
        "purchase": "P", "full": "F", "priceText": "P", "itemImage": "F"}], "children": [{"name": "L"}, {"name": "E"},
        {"name": "P", "template": "Ui/Text"}, {"name": "F", "components": [{"type": "Image"}]}]})");
    const auto slot = object->Get<MergeInventoryCell>();
    Journal heard;
    slot->OnPurchaseSlot.Add(Root.Get(), [&](int index) { heard.push_back(fmt::format("buy {0}", index)); });
    slot->OnRemoveButtonPress.Add(Root.Get(), [&](const InventoryItem& item, int index) {
        heard.push_back(fmt::format("take {0} {1}", item.ID, index));
    });
    // The index given here comes back in both events, which is how a listener knows the slot.
    slot->Initialise(4);
    slot->ShowPurchase(25);
    EXPECT_EQ(Player::TextOf(object), "25");
    slot->Purchase();
    slot->ShowItem({.ID = "id"}, AssetSpriteProvider());
    slot->RemoveItem();
    // After a price and then an item have been shown, the item's child must be the single active
    // one of the four.
    EXPECT_EQ(std::ranges::count_if(object->Children(), &SceneObject::Active), 1);
    EXPECT_THAT(heard, ElementsAre("buy 4", "take id 4"));
    EXPECT_THAT(Logged(LogLevel::Info), testing::IsSupersetOf({"Purchase cell", "Remove cell item"}));
}

TEST_F(PanelsTest, AnUpdateWithoutItsCellOnlyHidesTheBottomPanel) {
    Open({"dough"});
    // A waiting reward, so that the claim button has a count which the updates below could
    // disturb.
    Merge->PutToNonInventory("pie");
    TapCell(0, 0);
    ASSERT_THAT(PanelTexts(), ElementsAre("dough. Level 2", "Sell for 3"));
    for (const ActionType kind : {ActionType::Sold, ActionType::Selected, ActionType::ProducerSpeedUp,
                                  ActionType::PutFromNonInventorySuccess}) {
        // Both an empty list and a list holding a null cell are tried with the four kinds.
        // Listeners must check for a cell before they read its item.
        for (const CellList& cells : {CellList{}, CellList{nullptr}}) {
            Visual->EventDistributor().OnBoardUpdated.Raise(kind, cells);
        }
    }
    EXPECT_THAT(PanelTexts(), ElementsAre());
    // The last kind reports a reward as taken, but the pie is still waiting in the model, so the
    // count stays at 1.
    EXPECT_EQ(Player::TextOf("ClaimReward"), "1");
}

TEST_F(PanelsTest, WaitingRewardsFlyFromTheClaimButtonOneByOne) {
    Open({"."});
    const auto panel = Root->Get<UpperPanelController>();
    EXPECT_FALSE(panel->HasItemToClaim());
    Merge->PutToNonInventory("pie");
    Merge->PutToNonInventory("log");
    RunFrame();
    EXPECT_EQ(Player::TextOf("ClaimReward"), "2");

    Hand.Tap("ClaimReward");
    // The newest view is the last child, and straight after the tap it is still close to the
    // button it starts from.
    const SceneObject& flying = *Root->Find("Board/Items")->Children().back();
    EXPECT_LT(glm::distance(Vec2(flying.WorldPosition()), Player::PositionOf("ClaimReward")), 150);
    EXPECT_EQ(KeyOn(flying.Find("Icon")->Get<Image>()), "pie");
    // Rewards leave in the order they came: while the pie flies, the button already offers the
    // log, and the next tap need not wait for the landing.
    EXPECT_EQ(KeyOn(Player::Find<Image>("ClaimReward/Icon")), "log");
    Hand.Tap("ClaimReward");
    EXPECT_FALSE(panel->HasItemToClaim());
    Settle();
    ExpectViewsMatchModel();
}

} // namespace
} // namespace Bramblewick::MergePackage
