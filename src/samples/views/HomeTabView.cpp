/*
 * Offers the play button, the currency cells of the top bar, the rating prompt and a game result
 * as actions of one pass, and repeats passes until the pop signal is set. The onboarding action is
 * shared state: while it is active, the default verification fails and the play button is
 * highlighted. Play triggers that action and then switches scene. A result arrives as text in a
 * path step and is split into a message and an optional reward, which is deposited the same way as
 * tapped currency.
 */
#include "samples/views/HomeTabView.h"

#include "economy/EconomyMethods.h"
#include "economy/items/ItemExtensions.h"
#include "economy/topbar/TopBarController.h"
#include "economy/topbar/TopBarItemView.h"
#include "game/rating/RateUsMethods.h"
#include "ui/navigation/actions/AsyncUtils.h"
#include "ui/navigation/actions/ViewActions.h"
#include "ui/navigation/cells/ClickableCellInstantiator.h"
#include "ui/navigation/stack/AsyncNavigation.h"
#include "ui/navigation/views/InfoView.h"
#include "ui/navigation/views/SceneSwitcherView.h"
#include "ui/onboarding/overlays/OnboardingHelper.h"

namespace Bramblewick::Samples {

using namespace Jov::Core::AsyncNavigationSystem;
using namespace Jov::Core::Economy;

namespace {

constexpr const char* PlayStep = "PressPlay";
constexpr int CurrencyReward = 20;

// Asks for the burst first, then deposits without waiting for it. The caller gets the burst to
// await, and by then the deposit has already been requested.
Async<> DepositWithBurst(const ItemPtr& items) {
    const Async<> burst = AsyncNavigation::GetView<TopBarController>()->ItemBurst(items);
    EconomyMethods::Get()->Deposit(items);
    return burst;
}

// Creates CurrencyReward units, that is 20, of the tapped cell's own currency. The cell must have
// an active item, since it is dereferenced unchecked.
Async<> GiveCurrency(const Ref<TopBarItemView>& cell) {
    return DepositWithBurst(IEconomyItemExtensions::ItemDefinition(*cell->ActiveItem())->CreateItem(CurrencyReward));
}

Async<> PayReward(const std::string& definitionId, const std::string& amountText) {
    const DefinitionPtr definition = EconomyMethods::Get()->GetItemDefinition(definitionId);
    // Text that is no number becomes 0 and is turned away with zero and negative amounts: "5" pays
    // five, "x" pays nothing and logs the warning.
    const int amount = Text::ParseInt(amountText).value_or(0);
    if (!definition || amount <= 0) {
        Log::Warning("Not paying \"{0}\" of \"{1}\": a reward needs a known item and a positive amount", amountText,
                     definitionId);
        return Async<>::Completed();
    }
    return DepositWithBurst(definition->CreateItem(amount));
}

} // namespace

void HomeTabView::Describe(Fields<HomeTabView>& fields) {
    fields.Inherit<BaseTabView>()
        .Add("_playButton", &HomeTabView::_playButton)
        .Add("_gameSceneHandle", &HomeTabView::_gameSceneHandle)
        .Add("pressPlayOnboardingAction", &HomeTabView::pressPlayOnboardingAction);
}

Async<std::any> HomeTabView::Behaviour() {
    while (!PopSignal()) {
        co_await RunPass();
    }
    // An arrow left behind would point at nothing on the next tab.
    OnboardingHelper::Hide();
    co_return {};
}

Async<> HomeTabView::RunPass() {
    // A lambda rather than a stored bool, so that each check reads the onboarding state at that
    // moment and not at the start of the pass.
    const auto mustPressPlay = [this] { return pressPlayOnboardingAction->Active(); };
    ViewActions actions(CancelToken(), ViewPath(), /*handlesInteractive=*/true, /*deeplinkingAllowed=*/false);
    actions.SetDefaultVerification(std::not_fn(mustPressPlay));

    const Ref<ClickableCellInstantiator> currencies = AsyncNavigation::GetView<TopBarController>()->CurrencyItemViews();
    actions.AddAction<Ref<TopBarItemView>>(currencies->OnCellClickedAsync<TopBarItemView>(actions.Token()),
                                           &GiveCurrency);
    // The arrow appears for either of two reasons: the onboarding action is active, or an
    // interactive path has reached the play step.
    if (mustPressPlay() || (ViewPath()->Interactive() && OnboardingHelper::PathMatching(ViewPath(), PlayStep))) {
        OnboardingHelper::ShowHighlightAndArrow(&_playButton->Object(), ArrowDirection::Up);
    }
    const std::shared_ptr<RateUsMethods> rating = RateUsMethods::Get();
    // The handler captures the shared pointer by value, which keeps the rating object alive until
    // the handler is released.
    actions.AddAction(rating->WaitUntilCanShowView(CancelToken(), 0), [rating] { return rating->ShowView(); });
    actions.AddAction(_playButton->NextClick(actions.Token()), [this] { return Play(); }, mustPressPlay, PlayStep);
    actions.AddAction<std::string>(
        AsyncUtils::WaitForCancellationToken<std::string>(actions.Token()),
        [this](const std::string& result) { return ShowGameResult(result); }, "GameResult", std::identity());
    co_await actions.RunAsync();
}

Async<> HomeTabView::Play() {
    OnboardingHelper::Hide();
    // The trigger is awaited before the scene switch, so the onboarding step is through before the
    // game scene is requested.
    co_await pressPlayOnboardingAction->Trigger();
    AsyncNavigation::GetView<SceneSwitcherView>()->SwitchScene(_gameSceneHandle);
}

Async<> HomeTabView::ShowGameResult(std::string result) {
    // "Loss" gives one part and only the popup. "Win;gem;5" gives three, so "Win" is shown first
    // and then PayReward gets "gem" and "5". Parts beyond the third are ignored.
    const std::vector<std::string> parts = Text::Split(result, ';');
    co_await AsyncNavigation::GetView<InfoView>()->Setup("Game result: " + parts.at(0)).Push();
    if (parts.size() >= 3) {
        co_await PayReward(parts[1], parts[2]);
    }
}

} // namespace Bramblewick::Samples
