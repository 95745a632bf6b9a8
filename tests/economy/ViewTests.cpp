/*
 * Drives the economy's UI from spawned templates, stepping time by hand and reading back texts,
 * opacities, positions and scales. The top bar tests share one navigation tree: Build spawns it
 * and finds the bar, Start also logs in, and Collect launches a flight together with its deposit.
 * Their common question is when the shown balance is held back and when it follows the real one
 * again. The item view tests log in first and spawn cards, cells and lists onto a canvas. A last
 * test checks the position and scale drivers alone.
 */
#include "economy/flight/AnimatableScale.h"
#include "economy/flight/FragmentAnimatableItem.h"
#include "economy/items/ItemExtensions.h"
#include "economy/topbar/TopBarController.h"
#include "economy/views/ItemViewUnlockGreyscaleExtension.h"
#include "engine/scene/Templates.h"
#include "engine/ui/OpacityGroup.h"
#include "support/economy/EconomyTest.h"
#include "support/engine/Player.h"
#include "support/ui/navigation/ClickableCells.h"
#include "ui/navigation/stack/AsyncNavigation.h"

#include <gmock/gmock.h>

namespace Bramblewick::Jov::Core::Economy {
namespace {

using namespace AsyncNavigationSystem;

class TopBarTest : public EconomyTest {
protected:
    // Stops short of logging in, so a test can look at the bar before the economy has started. It
    // has to run before anything that reads _root or _bar.
    void Build(const BackendModules& modules = Modules()) {
        Boot(modules);
        _root = Spawn(R"({"template": "AsyncNavigation",
            "components": [{"type": "ViewInstanceCaller", "viewsToTrigger": ["Views", "TopBar"]}],
            "children": [
                {"name": "RootView", "components": [{"type": "Image", "tint": "#9CCB5E"},
                    {"type": "TopBarCurrencySettings", "_visibleCurrencies": ["Economy/Coin", "Economy/Gem"]}]},
                {"name": "Bare", "components": [{"type": "ViewController"}]},
                {"name": "Empty", "components": [{"type": "ViewController"}, {"type": "TopBarCurrencySettings"}]},
                {"name": "TopBar", "template": "Economy/TopBar"}]})");
        _bar = AsyncNavigation::GetView<TopBarController>();
    }

    void Start() {
        Build();
        LogIn();
        RunSeconds(0.2f);
    }

    // The push is started and not awaited; its transition advances only as the test runs frames.
    Ref<ViewController> Push(std::string_view name) {
        const Ref<ViewController> view = _root->Find(name)->Get<ViewController>();
        view->Push().Forget();
        return view;
    }

    // Cells follow the order of _visibleCurrencies, so 0 is the coin and 1 the gem. The at()
    // throws when the bar has no such cell, as before login.
    Ref<TopBarItemView> Cell(int index) const {
        return _bar->CurrencyItemViews()->GetInstances<LayoutItemView>().at(index)->ItemView().As<TopBarItemView>();
    }
    float Opacity(int index) const { return Cell(index)->Object().Get<OpacityGroup>()->Opacity(); }
    std::string ShownCoins() const { return Player::TextOf(Cell(0)); }

    // The burst starts before the deposit, so the bar already holds its count when the balance
    // changes. With the steps swapped, the new total could show before anything has landed.
    Async<> Collect(int coins, const Ref<SceneObject>& from = nullptr) {
        const ItemPtr item = Coin()->CreateItem(coins);
        const Async<> burst = _bar->ItemBurst(item, from);
        Economy().Deposit(item);
        return burst;
    }

    // Proves that nothing holds or animates the count any more: it is right now, still right two
    // seconds later, and one more coin shows without a frame being run. The balance is one higher
    // afterwards.
    void ExpectLiveBalance(int coins) {
        EXPECT_EQ(ShownCoins(), std::to_string(coins));
        RunSeconds(2);
        EXPECT_EQ(ShownCoins(), std::to_string(coins));
        EXPECT_EQ(Cell(0)->AnimationTarget()->LocalScale(), Vec3(1));
        Economy().Deposit(Coin()->CreateItem(1));
        EXPECT_EQ(ShownCoins(), std::to_string(coins + 1));
    }

    Ref<SceneObject> _root;
    Ref<TopBarController> _bar;
};

// Bare has no TopBarCurrencySettings and leaves the cells as they are, while Empty has settings
// that list no currency and so hides them. The cells change in turn, which is why cell 0 is
// fainter than cell 1 part way through hiding.
TEST_F(TopBarTest, CellsFollowTheTopViewOneAfterAnother) {
    Start();
    EXPECT_EQ(Opacity(1), 1) << "the first change has no transition";

    const Ref<ViewController> bare = Push("Bare");
    RunSeconds(0.5f);
    EXPECT_EQ(Opacity(0), 1);

    const Ref<ViewController> empty = Push("Empty");
    RunSeconds(0.2f);
    EXPECT_LT(Opacity(0), Opacity(1));
    RunSeconds(0.3f);
    EXPECT_EQ(Opacity(1), 0);
    EXPECT_FALSE(Player::CanTap(Cell(1)));

    // Bare is on top again but has no say over the currencies, so the cells stay hidden until it
    // is popped too and the root view's settings count again.
    empty->AsyncPop().Forget();
    RunSeconds(0.5f);
    EXPECT_EQ(Opacity(0), 0);
    bare->AsyncPop().Forget();
    RunSeconds(0.15f);
    EXPECT_GT(Opacity(0), Opacity(1));
    RunSeconds(0.5f);
    EXPECT_TRUE(Player::CanTap(Cell(1)));
}

// Hiding moves the content upwards. The position after nine frames is kept, and a tenth frame goes
// beyond it.
TEST_F(TopBarTest, AChangeInMidClipTurnsItAroundWithoutAJump) {
    Start();
    const Ref<SceneObject> content = Cell(0)->Object().Find("Content");
    Cell(0)->SetVisible(false);
    RunFrames(9);
    const float before = content->AnchoredPosition().y;
    RunFrame();
    ASSERT_GT(content->AnchoredPosition().y, before);

    // One frame in the other direction must undo exactly the tenth, back to the height of the
    // ninth. A clip started afresh from either end would land elsewhere.
    Cell(0)->SetVisible(true);
    RunFrame();
    EXPECT_NEAR(content->AnchoredPosition().y, before, 0.01f);
    RunSeconds(0.3f);
    EXPECT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_TRUE(Player::CanTap(Cell(0)));
}

// Follows one flight by the clock: still "0" at 0.95 s, counting at 1.1 s with the icon swollen,
// 20 at 1.28 s with the fragments on the icon, and all cleared away by 1.43 s.
TEST_F(TopBarTest, ATappedCurrencyFliesOntoItsIconWhileTheCountWaits) {
    Start();
    // The wait for a click has to be in place before the tap, or the tap would go unheard.
    const auto tapped = _bar->CurrencyItemViews()->OnCellClickedAsync<TopBarItemView>({});
    Player{*this}.Tap(Cell(0));
    ASSERT_EQ(tapped.Result(), Cell(0));

    const Async<> burst = Collect(20);
    const Ref<SceneObject> home = _bar->Object().Find("BurstHome");
    const auto fragments = home->Child(0)->Find("Fragments")->GetAllInDescendants<Image>();
    ASSERT_EQ(fragments.size(), 10);
    RunSeconds(0.3f);
    EXPECT_NE(fragments[0]->Object().WorldPosition(), fragments[1]->Object().WorldPosition());
    Player::Screenshot("economy-burst");
    RunSeconds(0.65f);
    EXPECT_EQ(ShownCoins(), "0");
    Player::Screenshot("economy-landing");
    RunSeconds(0.15f);
    EXPECT_THAT(std::stoi(ShownCoins()), testing::AllOf(testing::Gt(0), testing::Lt(20)));
    EXPECT_GT(Cell(0)->AnimationTarget()->LocalScale().x, 1);
    RunSeconds(0.18f);
    EXPECT_EQ(ShownCoins(), "20");
    for (const Ref<Image>& fragment : fragments) {
        EXPECT_LT(glm::distance(fragment->Object().WorldPosition(), Cell(0)->AnimationTarget()->WorldPosition()), 1);
    }

    RunSeconds(0.15f);
    EXPECT_EQ(burst.Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(home->ChildCount(), 0);
    ExpectLiveBalance(20);
}

TEST_F(TopBarTest, OverlappingBurstsEndAtTheTrueBalance) {
    Start();
    // A late answer to the first deposit would take the second off the balance for a moment.
    Server.Stop();
    // The second burst sets off half a second into the first, so it is still under way when the
    // first one ends. The end of the first must not leave the count at 20, nor may the second
    // count from a stale value; the total is 20 + 7 = 27.
    const Async<> first = Collect(20);
    RunSeconds(0.5f);
    Collect(7).Forget();
    ASSERT_TRUE(RunUntil([&] { return first.IsDone(); }));
    RunSeconds(0.4f);
    ExpectLiveBalance(27);
}

TEST_F(TopBarTest, APushDuringTheCountUpEndsAtTheTrueBalance) {
    Start();
    const Async<> burst = Collect(20);
    // At 1.1 s the count lies between 0 and 20, so the push hides the cell in the middle of
    // counting. The burst has to run to its end all the same and give the balance free.
    RunSeconds(1.1f);
    Push("Empty");
    ASSERT_TRUE(RunUntil([&] { return burst.IsDone(); }));
    ExpectLiveBalance(20);
}

TEST_F(TopBarTest, AFailedFlightPassesItsErrorOnAndReleasesTheBalance) {
    // Replaces the flying template by one whose animation component lacks the parts it needs. The
    // error is kept in the async result and thrown by Result(), after Collect has made its
    // deposit, so the balance is still 20.
    Templates::Parse(R"({"components": [{"type": "FragmentAnimatableItem"}]})", "Economy/FlyingItem");
    Start();
    EXPECT_THROW(Collect(20).Result(), DataError);
    ExpectLiveBalance(20);
}

TEST_F(TopBarTest, AViewThatCannotFlyIsRemovedAndReleasesTheBalance) {
    // An empty template yields a view without the component that flies. That is reported as an
    // error in the log, but the burst itself ends normally, and its view must not stay behind
    // under BurstHome.
    Templates::Parse("{}", "Economy/FlyingItem");
    Start();
    ExpectError("has no AnimatableItem");
    Collect(20).Result();
    ExpectLiveBalance(20);
    EXPECT_EQ(_bar->Object().Find("BurstHome")->ChildCount(), 0);
}

// Losing the object the item flies from counts as a normal end, not as a cancellation, so whoever
// awaits the burst carries on.
TEST_F(TopBarTest, ABurstEndsWhenItsItemOrTheBarIsDestroyed) {
    Start();
    const Ref<SceneObject> from = SceneObject::Create("From", _root);
    const Async<> burst = Collect(20, from);
    RunSeconds(0.3f);
    Destroy(from);
    RunFrames(3);
    EXPECT_EQ(burst.Status(), AsyncStatus::Succeeded);
    ExpectLiveBalance(20);

    int changes = 0;
    Economy().onAnyBalanceChanged.Add(&Economy(), [&changes] { ++changes; });
    // Lets outstanding work finish before the counter is reset, so that changes of the earlier
    // deposits are not counted. The one change left is the deposit of 5: the destroyed bar must
    // not announce another when its burst ends.
    Settle();
    changes = 0;
    Collect(5).Forget();
    Destroy(Ref(&_bar->Object()));
    RunFrames(3);
    EXPECT_EQ(changes, 1);
}

// Without login there are no cells to fly to, and the burst comes back already completed, so a
// caller that awaits it is not held up.
TEST_F(TopBarTest, BeforeTheEconomyStartsTheBarIsEmptyAndABurstIsOverAtOnce) {
    Build();
    EXPECT_TRUE(_bar->CurrencyItemViews()->GetInstances<LayoutItemView>().empty());
    EXPECT_EQ(_bar->ItemBurst(Coin()->CreateItem(5)).Status(), AsyncStatus::Succeeded);
}

TEST_F(TopBarTest, WithoutAnEconomyModuleTheBarAndDisplaysWaitAndItemsHaveNoSource) {
    // The expected error has to be announced before Build, which boots the modules. Coin and its
    // items can still be created here, but their source is null, and callers have to allow for
    // that.
    ExpectError("Methods EconomyMethods not found!");
    Build({.Commerce = "Fernhold/CommerceMethods"});
    Spawn(
        R"({"components": [{"type": "ItemFieldDisplay", "_itemDefinition": "Economy/Coin", "_animationTarget": "."}]})");
    LogIn();
    RunFrame();
    EXPECT_TRUE(_bar->CurrencyItemViews()->GetInstances<LayoutItemView>().empty());
    EXPECT_FALSE(Coin()->ItemSource());
    EXPECT_FALSE(Coin()->CreateItem(1)->ItemSource());
    EXPECT_FALSE(IEconomyItemExtensions::ItemDefinition(*Coin()->CreateItem(1)));
}

// Both the cell and the display offer themselves as the target for coins. The cell wins while
// visible, then the display, whose target "." is its own object, and with both out of the running
// there is no handle at all.
TEST_F(TopBarTest, AVisibleCellOutranksADisplayWhichMustBeActive) {
    Start();
    const Ref<SceneObject> purse = Spawn(R"({"components": [
        {"type": "ItemFieldDisplay", "_itemDefinition": "Economy/Coin", "_animationTarget": "."}]})");
    RunFrame();
    const auto anchor = [] {
        const Ref<IItemTargetHandle> handle = Economy().GetItemTargetHandle(Coin()->ItemTarget());
        return handle ? handle->AnimationTarget() : nullptr;
    };

    EXPECT_EQ(anchor(), Cell(0)->AnimationTarget());
    Cell(0)->SetVisible(false);
    EXPECT_EQ(anchor(), purse);
    purse->SetActive(false);
    EXPECT_FALSE(anchor());
}

class ItemViewTest : public EconomyTest {
protected:
    ItemViewTest() {
        LogIn(Modules());
        _canvas = Spawn(R"({"template": "Ui/Canvas", "components": [{"type": "Image", "tint": "#9CCB5E"}]})");
    }

    Ref<SceneObject> _canvas;
};

// Coin and Gem share one item view, so changing between them keeps it. A GardenChest needs another
// kind, and going back to Coin builds a fresh view; the cell must carry its callback over to that
// one.
TEST_F(ItemViewTest, ACellKeepsItsCallbacksAcrossItemViewsAndCallsEachOnce) {
    const auto cell = Spawn(R"({"template": "Economy/TopBarCell"})", _canvas)->Get<LayoutItemView>();
    const Living first;
    const Living second;
    std::string heard;
    // Registered while the cell has no item view yet, so the cell itself has to remember it.
    cell->RegisterCallback({&first, [&heard](const auto&, int) { heard += "1"; }});
    cell->Setup(nullptr);
    cell->Setup(Coin()->CreateItem(1));
    const Ref<UIItemView> currencyView = cell->ItemView();
    cell->Setup(Gem()->CreateItem(1));
    EXPECT_EQ(cell->ItemView(), currencyView);

    cell->Setup(Definition("GardenChest")->CreateItem(1));
    cell->Setup(Coin()->CreateItem(1));
    RunFrame();
    EXPECT_FALSE(currencyView);
    cell->ItemView().As<IClickableCell>()->RegisterCallback({&second, [&heard](const auto&, int) { heard += "2"; }});
    const Ref<Button> button = cell->ItemView()->Object().Get<Button>();
    button->Click();
    // The owner alone identifies the callback, so the handler may be null. The first click was
    // heard by both, giving "12", and the second by the remaining one, giving "122".
    cell->UnregisterCallback({&first, nullptr});
    button->Click();
    EXPECT_EQ(heard, "122");
}

TEST_F(ItemViewTest, UnregisteringTakesOutOneCallbackOfItsOwner) {
    const auto layout = Spawn(R"({"template": "Economy/TopBarCell"})", _canvas)->Get<LayoutItemView>();
    layout->Setup(Coin()->CreateItem(1));
    const Ref<Button> button = layout->ItemView()->Object().Get<Button>();
    // The same rule is checked on the layout cell, which passes callbacks on, and then on the item
    // view inside it.
    EXPECT_EQ(ClicksWhileUnregisteringTwice(*layout, *button), 1);
    EXPECT_EQ(ClicksWhileUnregisteringTwice(*layout->ItemView().As<IClickableCell>(), *button), 1);
}

TEST_F(ItemViewTest, ExtensionsOnTheSameObjectShowWhetherTheItemIsLocked) {
    const Ref<SceneObject> card = Spawn(R"({"template": "Economy/ItemCard", "components": [
        {"type": "ClickableItemView"}, {"type": "PlusIfNoneItemView", "_amountText": "Amount"},
        {"type": "ItemViewUnlockGreyscaleExtension", "_colorUnlockMode": "ByAmount", "_elementUnlockMode": "ByAmount",
         "_graphics": ["Icon"], "_contentToActivate": ["Name"]}]})",
                                        _canvas);
    const Ref<Image> icon = card->Find("Icon")->Get<Image>();

    // An amount of -3 counts as none: the amount reads "+", the name is hidden and the icon is
    // black.
    card->Get<UIItemView>()->Setup(Gem()->CreateItem(-3));
    EXPECT_THAT(Player::Texts(), testing::ElementsAre("+"));
    EXPECT_EQ(icon->ShownSprite(), Gem()->Icon());
    EXPECT_EQ(icon->Tint(), Color::Black());

    card->Get<ItemViewUnlockGreyscaleExtension>()->AnimateToUnlocked();
    // The name appears before the colour does: at 0.4 s the icon is still fully grey, and by 0.6 s
    // it has its colours.
    RunSeconds(0.4f);
    EXPECT_THAT(Player::Texts(), testing::ElementsAre("+", "Gem"));
    EXPECT_EQ(icon->Greyscale(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(icon->Greyscale(), 0);
    EXPECT_EQ(icon->Tint(), Color::White());
}

TEST_F(ItemViewTest, RewardsAreDealtIntoTwoRowsThatFit) {
    const Ref<SceneObject> list = Spawn(R"({"template": "Economy/RewardList"})", _canvas);
    // Count, cells in the top row, scale. The top row takes the larger half, so 5 splits into 3
    // and 2, but a pair stays together in one row. Eight cells shrink to about 0.79, and the five
    // after them must return to full size.
    const std::tuple<int, int, float> cases[] = {{2, 2, 1}, {3, 2, 1}, {8, 4, 760.0f / 960}, {5, 3, 1}};
    const DefinitionList kinds{Coin(), Gem(), Definition("GardenChest")};
    for (const auto& [count, inTopRow, scale] : cases) {
        const auto cells = list->Get<AutoInstantiator>()->GetInstances<LayoutItemView>(count);
        for (int i = 0; i < count; ++i) {
            // The amounts run 250, 125, 83 and so on, which is where the texts expected below come
            // from.
            cells[i]->Setup(kinds[i % 3]->CreateItem(250 / (i + 1)));
            EXPECT_EQ(cells[i]->Object().Parent()->Name(), i < inTopRow ? "TopRow" : "BottomRow");
            EXPECT_NEAR(cells[i]->Object().LocalScale().x, scale, 0.001f);
        }
        RunFrame();
    }
    EXPECT_THAT(Player::Texts(), testing::IsSupersetOf({"×250", "Coin", "×125", "Gem"}));
    Spawn(R"({"template": "Economy/ItemPrice", "position": [0, -450]})", _canvas)
        ->Get<UIItemView>()
        ->Setup(Gem()->CreateItem(10));
    RunFrame();
    Player::Screenshot("economy-rewards");
}

// The size depends on two things at once, a held pointer and its being over the button. Dragging
// out restores the content, dragging back shrinks it again, and no frame is needed in between.
TEST_F(ItemViewTest, ContentShrinksWhileAPressedPointerIsOverIt) {
    const Ref<SceneObject> button = Spawn(R"({"size": [200, 200], "children": [{"name": "Content"}], "components": [
        {"type": "Image"}, {"type": "ButtonContentSize", "targetTransform": "Content", "size": [0.5, 0.5, 1]}]})",
                                          _canvas);
    const auto scale = [&] { return button->Child(0)->LocalScale().x; };
    RunFrame();
    Player player{*this};

    player.Press(button);
    EXPECT_EQ(scale(), 0.5f);
    player.MoveTo({5, 5});
    EXPECT_EQ(scale(), 1);
    player.MoveTo(Player::PositionOf(button));
    EXPECT_EQ(scale(), 0.5f);
    player.Release();
    EXPECT_EQ(scale(), 1);
}

// With no target given, the flight aims at the world origin.
TEST_F(ItemViewTest, AFlightWithoutAnAnchorHeadsForTheOriginAndACancelledOneStays) {
    const Ref<SceneObject> flyer = Spawn(R"({"template": "Economy/FlyingItem"})", _canvas);
    const CancellationSource cancellation;
    const Async<> flight = AnimatableItem::AnimateAndDestroy(
        flyer->Get<AnimatableItem>(), Definition("GardenChest")->CreateItem(0), {}, cancellation.Token());
    EXPECT_LT(glm::length(flyer->Find("Target")->WorldPosition()), 0.01f);
    EXPECT_EQ(flyer->GetAllInDescendants<AnimatablePosition>().size(), 4);

    // A flight that runs to its end destroys its view, but a cancelled one leaves it in place, so
    // the caller still has to remove it.
    cancellation.Cancel();
    RunFrames(2);
    EXPECT_EQ(flight.Status(), AsyncStatus::Cancelled);
    EXPECT_TRUE(flyer);
}

TEST_F(ItemViewTest, AFlyingItemWithADriverOfItsOwnTravelsToTheTargetItself) {
    const Ref<SceneObject> flyer = Spawn(R"({"template": "Economy/FlyingItem"})", _canvas);
    flyer->SetWorldPosition({200, 100, 0});
    // Added before the flight is set up, so that the flight finds a driver on the flying object
    // itself and moves that.
    const Ref<AnimatablePosition> driver = flyer->Add<AnimatablePosition>();
    flyer->Get<AnimatableItem>()->AnimateToTargetPosition(Coin(), 1, {}, {400, 500, 0}, {}).Forget();

    // Half way from (200, 100) to (400, 500) is (300, 300).
    driver->SetAlpha(0.5f);
    RunFrame();
    EXPECT_LT(glm::distance(flyer->WorldPosition(), Vec3(300, 300, 0)), 0.01f);
}

TEST_F(EconomyTest, DriversClampBelowOvershootAboveAndWriteOnlyOnChange) {
    const Ref<SceneObject> end = Spawn(R"({"position": [100, 40], "scale": [2, 4, 6]})");
    // The parent is scaled by 2, so reaching the end's world scale of (2, 4, 6) takes a local
    // scale of (1, 2, 3).
    const Ref<SceneObject> object = SceneObject::Create("Driven", Spawn(R"({"scale": [2, 2, 2]})"));
    const Ref<AnimatablePosition> position = object->Add<AnimatablePosition>();
    const Ref<AnimatableScale> scale = object->Add<AnimatableScale>();
    position->SetupAnimation(end);
    scale->SetupAnimation(end);
    scale->SetAlpha(1);

    // The way is 100 long in x: -0.2 is clamped to the start, while 1.5 runs past the end to 150,
    // which easings that overshoot rely on.
    for (const auto& [alpha, x] : {std::pair{0.5f, 50.0f}, {-0.2f, 0.0f}, {1.5f, 150.0f}}) {
        position->SetAlpha(alpha);
        RunFrame();
        EXPECT_FLOAT_EQ(object->WorldPosition().x, x);
    }
    // With alpha unchanged the driver does not write again, so the object stays at 150 although
    // its end has moved.
    end->SetWorldPosition({});
    RunFrame();
    EXPECT_FLOAT_EQ(object->WorldPosition().x, 150);
    EXPECT_EQ(object->LocalScale(), Vec3(1, 2, 3));
}

} // namespace
} // namespace Bramblewick::Jov::Core::Economy
