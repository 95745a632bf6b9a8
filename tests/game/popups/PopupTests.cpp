/*
 * Drives the popups of a booted game with taps and direct clicks and checks their queue, their
 * events and what they sell. A popup that is asked for while another is up waits its turn, and
 * several tests raise the same request twice to get a second popup behind the first. Buttons are
 * often clicked again while their popup is leaving, because a purchase or a payout must happen
 * once. Coins and Energy are compared before and after to prove it.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "game/popups/PopupManager.h"
#include "game/popups/TaskItem.h"
#include "merge/model/config/SettingsController.h"
#include "support/engine/RecordingDesktop.h"
#include "support/game/GameSceneTest.h"

namespace Bramblewick {
namespace {

using namespace MergePackage;
using testing::ElementsAre;

class PopupTest : public GameSceneTest {
protected:
    void SetUp() override { Boot(); }

    static PopupManager& Popups() { return *PopupManager::Instance(); }
    static const EconomyDisplaySettings& Prices() { return SettingsController::Settings().EconomyDisplaySettings; }
    // UpdateCurrency takes a change and not a total, so the present amount is subtracted: from 42
    // Coins to 10 it passes -32.
    static void SetCoins(int coins) { Merge().UpdateCurrency(CurrencyName::Coins, coins - Coins(), "Test"); }

    // Raises the event itself and leaves the Energy as it is, so tests can compare the balance
    // with the one they started from. The half second lets the popup arrive.
    void RunOutOfEnergy() {
        Merge().OnOutOfEnergy.Raise();
        Skip(0.5f);
    }

    /// The second click lands while the popup is leaving.
    void DoubleTap(const char* path) {
        // Looked up once, since both clicks have to reach the same button even when the popup is
        // already on its way out.
        const Ref<Button> button = Player::Find<Button>(path);
        Hand.Tap(button);
        button->Click();
        Skip(0.5f);
    }
};

TEST_F(PopupTest, PopupsWaitTheirTurnAndOnlyTheFirstIsAnnounced) {
    std::vector<std::string> heard;
    // Builds a handler that writes its label and the popup type to one shared list, which keeps
    // the order across all three events.
    const auto note = [&heard](std::string what) {
        return [&heard, what](PopupTypes type) { heard.push_back(what + " " + EnumName(type)); };
    };
    const Subscription displayed = Popups().OnPopupDisplayed.Subscribe(note("displayed"));
    const Subscription dismissed = Popups().OnPopupDismissed.Subscribe(note("dismissed"));
    const Subscription last = Popups().OnLastPopupDismissed.Subscribe(note("last"));

    Hand.Tap("HowToPlayButton");
    Ref<PopUp> queued;
    ASSERT_TRUE(Popups().ShowPopup(PopupTypes::AreaComplete, queued));
    // A waiting popup already exists as an object but is inactive. The manager still counts its
    // type as active, while the popup on screen does not count as queued.
    EXPECT_FALSE(queued->Object().Active());
    EXPECT_TRUE(Popups().HasPopupTypeActive(PopupTypes::AreaComplete));
    EXPECT_FALSE(Popups().IsPopupQueued(PopupTypes::HowToPlay));
    EXPECT_FALSE(Popups().ShowPopup(PopupTypes::None, queued));

    Skip(0.5f);
    DoubleTap("HowToPlay//Close");
    EXPECT_EQ(Popups().CurrentPopup().Object, &queued->Object());
    Skip(1.5f);
    DoubleTap("AreaComplete//Close");
    // Nothing is up any more, yet dismissing still raises both events, with the type None.
    Popups().DismissPopup();
    // AreaComplete has no "displayed" entry because it came out of the queue, and the second click
    // of each double tap adds no entry.
    EXPECT_THAT(heard, ElementsAre("displayed HowToPlay", "dismissed HowToPlay", "dismissed AreaComplete",
                                   "last AreaComplete", "dismissed None", "last None"));

    Popups().ShowTaskPopup();
    Popups().ShowOutOfEnergyPopup();
    Popups().DismissAllPopups();
    Skip(0.5f);
    // Inactive objects are searched too, or a popup still waiting in the queue would be missed.
    EXPECT_FALSE(Scenes::Find<PopUp>(Inactive::Include));
}

TEST_F(PopupTest, EnergyIsSoldOnceAndOnlyForEnoughCoins) {
    const int energy = Energy();
    SetCoins(Prices().EnergyPurchaseCost - 1);
    RunOutOfEnergy();
    // The second request queues another popup of the same type, which becomes the current one once
    // the first has sold its Energy.
    RunOutOfEnergy();
    EXPECT_EQ(Player::TextOf("Purchase/Button"), std::to_string(Prices().EnergyPurchaseCost));
    Hand.Tap("Purchase/Button");
    EXPECT_EQ(Energy(), energy);
    EXPECT_TRUE(Popups().IsPopupQueued(PopupTypes::OutOfEnergy));

    // Enough for two purchases, so a second sale by the double tap would show: the Coins would
    // drop to 0 and not to the price of one.
    SetCoins(2 * Prices().EnergyPurchaseCost);
    DoubleTap("Purchase/Button");
    EXPECT_EQ(Energy(), energy + Prices().EnergyPurchaseAmount);
    EXPECT_EQ(Coins(), Prices().EnergyPurchaseCost);
    EXPECT_EQ(Popups().CurrentPopupType(), PopupTypes::OutOfEnergy);
}

TEST_F(PopupTest, AnAdThatHadToWaitClosesAfterFiveSecondsPaysOnceAndCoolsDownAcrossARestart) {
    const auto desktop = RecordingDesktop::Install();
    const int energy = Energy();
    RunOutOfEnergy();
    RunOutOfEnergy();
    DoubleTap("Free/Button");
    // The ad waits behind the second OutOfEnergy popup. These six seconds are longer than its
    // countdown, so a countdown that ran while waiting would be over before the ad appears.
    Skip(6);
    Hand.Tap("OutOfEnergy//Close");

    Skip(1);
    EXPECT_EQ(Player::TextOf("FakeAd//Close"), "4");
    Hand.Tap("FakeAd//Visit");
    EXPECT_THAT(desktop->OpenedUrls, testing::SizeIs(1));
    // With the second before it this makes about 4.4 of the five seconds, so the tap on Close must
    // do nothing. The next 0.7 seconds take it past five.
    Skip(3.4f);
    Hand.Tap("FakeAd//Close");
    EXPECT_EQ(Popups().CurrentPopupType(), PopupTypes::FakeAd);
    Skip(0.7f);
    EXPECT_EQ(Player::TextOf("FakeAd//Close"), "X");
    DoubleTap("FakeAd//Close");
    EXPECT_EQ(Energy(), energy + Prices().EnergyFromAdWatch);
    EXPECT_FALSE(Popups().HasPopup());

    // The offer is still missing about 595 seconds after the payout and back after about 600, so
    // the cooldown has to go by stored time and count the time between the runs.
    Restart(TimeSpan::FromSeconds(590));
    RunOutOfEnergy();
    Skip(5);
    EXPECT_FALSE(Player::Exists("Offers/Free"));
    Skip(5);
    EXPECT_TRUE(Player::CanTap("Free/Button"));
}

TEST_F(PopupTest, AnUnreadableAdTimeCountsAsNone) {
    for (const char* stored : {"", "null", "\"yesterday\"", "{"}) {
        Preferences::SetString("FreeEnergyTime", stored);
        RunOutOfEnergy();
        EXPECT_TRUE(Player::CanTap("Free/Button")) << stored;
        // Clears the popup so that the next round tests the one opened with its own stored text.
        Popups().DismissPopup();
    }
}

TEST_F(PopupTest, ATaskRowShowsItsFirstPriceAndSellsOnlyForCoins) {
    struct Case {
        TaskData Task;
        int CoinsBefore;
        const char* Price;
        bool Enabled;
        int CoinsAfter;
    };
    // Coins are shown before Gems, and Gems before Energy. A price of 12.7 needs more than 12
    // Coins but takes 12, so 13 Coins leave 1. The Gem row is enabled, but its clicks change no
    // Coins.
    for (const Case& row : std::vector<Case>{
             {{.CoinCost = 12.7f, .GemCost = 1}, 13, "12.7", true, 1},
             {{.CoinCost = 12.7f}, 12, "12.7", false, 12},
             {{.CoinCost = 12}, 30, "12", true, 18},
             {{.GemCost = 5, .EnergyCost = 1}, 30, "5", true, 30},
             {{.EnergyCost = 500}, 30, "500", false, 30},
         }) {
        SCOPED_TRACE(row.Price);
        SetCoins(row.CoinsBefore);
        const Ref<SceneObject> item = Spawn(R"({"template": "Popups/TaskItem"})");
        item->Get<TaskItem>()->Init(std::make_shared<TaskData>(row.Task));
        Button& buy = *item->Find("Buy")->Get<Button>();
        EXPECT_EQ(Player::TextOf(buy.Object()), row.Price);
        EXPECT_EQ(buy.Interactable(), row.Enabled);
        buy.Click();
        // The second click must not charge again: 30 Coins at a price of 12 end at 18, not at 6.
        buy.Click();
        EXPECT_EQ(Coins(), row.CoinsAfter);
    }
}

TEST_F(PopupTest, ALeavingTaskPopupSellsNoSecondTask) {
    // These objects must be shown before the popup has two tasks to offer.
    for (const int required : {108, 105, 103}) {
        Reveal(required);
    }
    SetCoins(200);
    ShowBoard();
    EXPECT_TRUE(Player::Exists("TaskButton/Badge"));
    Hand.Tap("TaskButton");
    Skip(0.5f);
    const std::vector<Ref<TaskItem>> rows = Scenes::FindAll<TaskItem>();
    ASSERT_EQ(rows.size(), 2);

    Hand.Tap(rows[0]->Object().Find("Buy"));
    const int coins = Coins();
    // Clicked directly, because the popup is already leaving after the first sale. The Coins below
    // 200 prove that the first task was paid, and the equal balance that the second was not.
    rows[1]->Object().Find("Buy")->Get<Button>()->Click();
    EXPECT_LT(coins, 200);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(SkipUntil([] { return WorldObject(110).IsShown() && Player::Exists("PlayArrow"); }));
    EXPECT_FALSE(Player::CanTap("TaskButton")) << "it leaves with the board";
}

} // namespace
} // namespace Bramblewick
