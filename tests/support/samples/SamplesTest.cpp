/*
 * Drives the sample app by taps and timed waits, and reads results from the screen and from the
 * server's database. Start launches the app, gets past the terms and skips the dialogue, in that
 * order. Helpers that open a view go through AwaitView, which also lets the transition end, so
 * that the next tap meets a view at rest.
 */
#include "support/samples/SamplesTest.h"

#include "game/startup/Launch.h"
#include "samples/Registration.h"
#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick::Samples {

using Jov::Core::AsyncNavigationSystem::AsyncNavigation;

namespace {

constexpr float TransitionSeconds = 0.6f;
constexpr float BurstSeconds = 3;

} // namespace

SamplesTest::SamplesTest() {
    // Set before Launch, so the app starts with it. A minimum of 1000 minutes, over 16 hours,
    // outlasts a test run.
    Server.SetProperty("RateUsConfig", R"({"MinMinutesAfterStart": 1000})");
}

void SamplesTest::Launch() {
    RegisterSampleTypes();
    Bramblewick::Launch(Server.Url(), SceneName);
}

void SamplesTest::Start() {
    Launch();
    PassGate();
    SkipDialogue();
}

void SamplesTest::PassGate() {
    const auto termsAreShown = [] { return Player::Exists("Terms//Accept"); };
    const auto tabsAreShown = [] { return Player::Exists("TabContainer"); };
    // Either screen may come first, so the wait ends on whichever appears, and the terms are
    // tapped only if they are there. The second wait covers both ways.
    ASSERT_TRUE(WaitUntil([&] { return termsAreShown() || tabsAreShown(); }));
    if (termsAreShown()) {
        Person.TapWhenReady("Terms//Accept");
    }
    ASSERT_TRUE(WaitUntil(tabsAreShown));
}

void SamplesTest::AwaitView(const std::string& name) {
    if (!RunUntil([&name] { return CurrentView() == name; }, 10)) {
        // An exception also stops the calling helper, where a fatal assertion would leave just
        // this function and let the caller tap on.
        throw std::runtime_error("Expected " + name + " on top, not " + CurrentView());
    }
    RunSeconds(TransitionSeconds);
}

void SamplesTest::OpenTab(Tab tab) {
    // The enum value serves as the button's number and as the index of the view's name: Home is 1,
    // so it taps "Tabs/Tab1" and awaits "HomeTab". The enum, the buttons and this array must keep
    // the same order.
    Person.TapWhenReady("Tabs/Tab" + std::to_string(tab));
    AwaitView(std::array{"ItemTab", "HomeTab", "GotoTab"}[tab]);
}

void SamplesTest::SkipDialogue() {
    ASSERT_TRUE(RunUntil([] { return Player::Exists("SkipAll"); }, 5));
    RunSeconds(TransitionSeconds);
    Person.Tap("SkipAll");
    ASSERT_TRUE(RunUntil([] { return !Player::Exists("SkipAll"); }, 5));
    RunSeconds(TransitionSeconds);
}

void SamplesTest::CollectCoins(int taps) {
    OpenTab(Home);
    for (int i = 0; i < taps; ++i) {
        // Read before the tap, so that the wait below proves this tap's own credit. The amount
        // does not matter, as any rise will do, and the next tap comes only after it.
        const std::int64_t before = CoinsOnServer();
        Person.Tap(CoinCell());
        RunSeconds(BurstSeconds);
        ASSERT_TRUE(WaitUntil([&] { return CoinsOnServer() > before; }));
    }
}

void SamplesTest::BuyItem(const std::string& name) {
    Person.Tap("Panel/Add");
    AwaitView("CreateItemView");
    Person.Type("CreateItemView//Input", name);
    Person.Tap("CreateItemView//Ok");
    AwaitView("ItemTab");
}

std::string SamplesTest::CurrentView() {
    return AsyncNavigation::Instance()->GetStackNames().back();
}

std::vector<Ref<SceneObject>> SamplesTest::Rows(const std::string& list) {
    std::vector<Ref<SceneObject>> rows;
    for (const auto& row : Player::Find(list)->Children()) {
        // Inactive children are left out, so indexes into the result count active rows only.
        if (row->Active()) {
            rows.emplace_back(row.get());
        }
    }
    return rows;
}

std::vector<std::string> SamplesTest::ItemNames() {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& row : Rows("ItemTab//List/Content")) {
        names.push_back(Player::TextOf(row));
    }
    return names;
}

Ref<SceneObject> SamplesTest::CoinCell() {
    return Rows("TopBar/Currencies").at(0)->Children().at(0).get();
}

std::int64_t SamplesTest::CoinsOnServer() const {
    // A sum over no rows is null in SQL; coalesce makes it 0, so a player without a wallet row has
    // 0 coins.
    return Server.Query("SELECT coalesce(sum(amount), 0) FROM wallets WHERE currency = 1").front().Integer(0);
}

} // namespace Bramblewick::Samples
