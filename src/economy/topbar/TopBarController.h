#pragma once

#include "economy/EconomyMethods.h"
#include "economy/topbar/TopBarItemView.h"
#include "economy/views/LayoutItemView.h"
#include "ui/navigation/cells/ClickableCellInstantiator.h"
#include "ui/navigation/handles/HandleView.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {
class AsyncNavigation;
}

namespace Bramblewick::Jov::Core::Economy {

/// The strip of currencies above the screens. It shows those that the top view's `TopBarCurrencySettings` ask for.
///
/// It does not register itself with the navigation: place it active in a scene and list it in a `ViewInstanceCaller`.
class TopBarController : public AsyncNavigationSystem::HandleView {
public:
    static void Describe(Fields<TopBarController>& fields);

    /// The bar does not wire it.
    const Ref<Button>& BackButton() const { return _backButton; }
    /// The pool of the cells. It reports a click with the cell's `TopBarItemView`.
    const Ref<AsyncNavigationSystem::ClickableCellInstantiator>& CurrencyItemViews() const {
        return _currencyItemViewInstantiator;
    }

    /// Shows these and hides the others, one cell after another. Ignored until the economy is initialised.
    void SetVisibleCurrencies(const DefinitionList& items);

    /// Flies the items into the bar, from `fromTransform` or else from the burst home, and counts their cell up.
    /// Start it, deposit the same items at once, then await it: their balance events are held back until it ends, in
    /// whatever way. For an item without a registered definition it completes at once.
    Async<> ItemBurst(const ItemPtr& givenItems, const Ref<SceneObject>& fromTransform = nullptr);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static Async<> Fly(ItemPtr givenItems, Ref<SceneObject> parent, Vec3 start);
    /// It belongs to the economy, so that it also ends the hold when the bar is gone.
    static Async<> EndBurstAfter(Ref<EconomyMethods> economy, Async<> flight, Ref<TopBarController> bar,
                                 DefinitionPtr definition);

    void Setup();
    void ViewPushed() { ApplyCurrentView(); }
    void ViewPopped() { ApplyCurrentView(); }
    void ApplyCurrentView();
    void OnBalanceChanged(const DefinitionPtr& itemDefinition, const ItemPtr& item);
    Ref<TopBarItemView> ItemViewOf(const DefinitionPtr& definition) const;
    void ShowTrueBalance(const DefinitionPtr& definition);

    Ref<Button> _backButton;
    Ref<AsyncNavigationSystem::ClickableCellInstantiator> _currencyItemViewInstantiator;
    /// One cell each, in this order.
    DefinitionList _items;
    /// Seconds from one cell's change to the next one's.
    float _animOffset = 0.1f;
    Ref<SceneObject> _itemBurstHome;
    /// For a view without settings: hide every cell, rather than leave them as they are.
    bool _hideItemsByDefault = false;

    std::vector<Ref<LayoutItemView>> _topBarItemViews;
    bool _initialized = false;
    std::map<DefinitionPtr, std::size_t> _itemMap;
    Ref<EconomyMethods> _economy;
    Ref<AsyncNavigationSystem::AsyncNavigation> _navigation;
};

} // namespace Bramblewick::Jov::Core::Economy
