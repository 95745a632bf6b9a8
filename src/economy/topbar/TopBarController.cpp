/*
 * Keeps one cell per listed currency in step with the balances and with the view on top of the
 * navigation. Once the economy is ready, `Setup` fills the cells and subscribes to both; from then
 * on a push or pop chooses the visible cells, and a balance event refills one. A burst suspends
 * the balance events of its definition, lets the cell count up by itself while the items fly, and
 * finally replaces the counted amount with the real balance.
 */
#include "economy/topbar/TopBarController.h"

#include "economy/flight/AnimatableItem.h"
#include "economy/items/ItemExtensions.h"
#include "economy/topbar/TopBarCurrencySettings.h"
#include "engine/core/Log.h"
#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick::Jov::Core::Economy {

using IEconomyItemExtensions::ItemDefinition;

namespace {

constexpr float CountUpSeconds = 0.2f;
constexpr float CountUpDelay = 1;

} // namespace

void TopBarController::Describe(Fields<TopBarController>& fields) {
    fields.Inherit<HandleView>()
        .Add("_backButton", &TopBarController::_backButton)
        .Add("_currencyItemViewInstantiator", &TopBarController::_currencyItemViewInstantiator)
        .Add("_items", &TopBarController::_items)
        .Add("_animOffset", &TopBarController::_animOffset)
        .Add("_itemBurstHome", &TopBarController::_itemBurstHome)
        .Add("_hideItemsByDefault", &TopBarController::_hideItemsByDefault);
}

void TopBarController::OnCreated() {
    _economy = EconomyMethods::Get();
    // Without an economy module `Setup` never runs, and the bar goes on ignoring requests for
    // visible currencies.
    if (_economy) {
        _economy->WhenInitialized(this, [this] { Setup(); });
    }
}

void TopBarController::OnDestroyed() {
    // Null when the bar goes before `Setup` has run.
    if (_navigation) {
        _navigation->viewControllerPushed.Remove(this, &TopBarController::ViewPushed);
        _navigation->viewControllerPopped.Remove(this, &TopBarController::ViewPopped);
    }
    if (_economy) {
        _economy->onBalanceChanged.Remove(this, &TopBarController::OnBalanceChanged);
    }
}

void TopBarController::Setup() {
    // Must be set before `ApplyCurrentView` below, as `SetVisibleCurrencies` returns early without
    // it.
    _initialized = true;
    _navigation = AsyncNavigationSystem::AsyncNavigation::Instance();
    _navigation->viewControllerPushed.Add(this, &TopBarController::ViewPushed);
    _navigation->viewControllerPopped.Add(this, &TopBarController::ViewPopped);
    _economy->onBalanceChanged.Add(this, &TopBarController::OnBalanceChanged);

    _topBarItemViews = _currencyItemViewInstantiator->GetInstances<LayoutItemView>(static_cast<int>(_items.size()));
    for (std::size_t i = 0; i < _items.size(); ++i) {
        _topBarItemViews.at(i)->Setup(_economy->GetItem(_items[i]));
        // The index links a definition to its cell in `_topBarItemViews`. If a definition is
        // listed twice, the later cell takes the entry and is the one that balance changes reach.
        _itemMap[_items[i]] = i;
    }
    // A view that was pushed before the subscription sent no event to this bar, so its settings
    // are applied here.
    ApplyCurrentView();
}

void TopBarController::ApplyCurrentView() {
    const auto view = _navigation->CurrentView();
    if (const Ref<TopBarCurrencySettings> settings = view ? view->Object().Get<TopBarCurrencySettings>() : nullptr) {
        SetVisibleCurrencies(settings->VisibleCurrencies());
    } else if (_hideItemsByDefault) {
        SetVisibleCurrencies({});
    }
}

void TopBarController::SetVisibleCurrencies(const DefinitionList& items) {
    if (!_initialized) {
        return;
    }
    // Cell i waits i times the offset, whether it is to show or hide: with 0.1 the first three
    // change after 0, 0.1 and 0.2 seconds. A cell without an item is hidden.
    for (std::size_t i = 0; i < _topBarItemViews.size(); ++i) {
        if (const Ref<TopBarItemView> view = _topBarItemViews[i]->ItemView().As<TopBarItemView>()) {
            const bool visible =
                view->ActiveItem() && std::ranges::count(items, ItemDefinition(*view->ActiveItem())) > 0;
            view->SetVisibleWithDelay(visible, _animOffset * static_cast<float>(i));
        }
    }
}

void TopBarController::OnBalanceChanged(const DefinitionPtr& itemDefinition, const ItemPtr& item) {
    // A null item leaves the cell with its last amount, and a definition without a cell is passed
    // over.
    if (const auto cell = _itemMap.find(itemDefinition); item && cell != _itemMap.end()) {
        _topBarItemViews[cell->second]->Setup(item);
    }
}

Ref<TopBarItemView> TopBarController::ItemViewOf(const DefinitionPtr& definition) const {
    const auto cell = _itemMap.find(definition);
    return cell == _itemMap.end() ? nullptr : _topBarItemViews[cell->second]->ItemView().As<TopBarItemView>();
}

// Not a coroutine itself, so the hold, the count-up and the flight have all been started when it
// returns. That is what lets the caller deposit right afterwards without the cell jumping to the
// new balance.
Async<> TopBarController::ItemBurst(const ItemPtr& givenItems, const Ref<SceneObject>& fromTransform) {
    const DefinitionPtr definition = ItemDefinition(*givenItems);
    if (!definition) {
        return Async<>::Completed();
    }
    const Ref<EconomyMethods> economy = EconomyMethods::Get();
    economy->SetCallbacksEnabled(definition, false);
    if (const Ref<TopBarItemView> view = ItemViewOf(definition)) {
        // Runs on its own clock, not on the flight's: the cell waits 1 second and then counts for
        // 0.2.
        view->AnimateAddition(givenItems->Amount(), CountUpSeconds, CountUpDelay);
    }
    const Async<> flight = Fly(givenItems, fromTransform ? fromTransform : _itemBurstHome, Object().WorldPosition());
    return EndBurstAfter(economy, flight, this, definition);
}

// Takes its arguments by value because the coroutine can outlive the caller's references.
Async<> TopBarController::Fly(ItemPtr givenItems, Ref<SceneObject> parent, Vec3 start) {
    const Ref<SceneObject> instance = Instantiate(ItemExtensions::AnimatableItemView(*givenItems), parent);
    const Ref<AnimatableItem> animatable = instance->Get<AnimatableItem>();
    // Ends normally, so the burst still lifts its hold and shows the real balance.
    if (!animatable) {
        Destroy(instance);
        Log::Error("The view of {0} for a flight has no AnimatableItem.", givenItems->ItemDefinitionId());
        co_return;
    }
    co_await AnimatableItem::AnimateAndDestroy(animatable, givenItems, start);
}

Async<> TopBarController::EndBurstAfter(Ref<EconomyMethods> economy, Async<> flight, Ref<TopBarController> bar,
                                        DefinitionPtr definition) {
    // The failure is kept until the hold has been lifted and the cell corrected, then passed on to
    // whoever awaits the burst.
    std::exception_ptr failure;
    try {
        co_await flight;
    } catch (...) {
        failure = std::current_exception();
    }
    economy->SetCallbacksEnabled(definition, true);
    // The bar may have been destroyed during the flight. The events must be enabled again even
    // then; only the display is skipped.
    if (bar) {
        bar->ShowTrueBalance(definition);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void TopBarController::ShowTrueBalance(const DefinitionPtr& definition) {
    // The balance already holds what any pending count-up was going to add.
    if (const Ref<TopBarItemView> view = ItemViewOf(definition)) {
        // Must come before the refill. With 100 shown and a burst of 50, the balance reads 150,
        // and a count-up that had yet to start would take the cell to 200.
        view->StopAdditions();
        OnBalanceChanged(definition, _economy->GetItem(definition));
    }
}

} // namespace Bramblewick::Jov::Core::Economy
