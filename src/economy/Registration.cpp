/*
 * Enters the commerce and economy types in the engine's type registry under fixed string names, so
 * that data files can refer to them. One public function runs three helpers: for the commerce
 * module and its stored records, for the economy module with its items and sources, and for the
 * views and flight animations. The code keeps no state of its own, and each type becomes known
 * when the call reaches its line, so the call must come before any data that names these types is
 * read.
 */
#include "economy/Registration.h"

#include "economy/EconomyMethods.h"
#include "economy/chest/ChestItem.h"
#include "economy/commerce/CommerceMethods.h"
#include "economy/commerce/PaymentMethods.h"
#include "economy/flight/AnimatableScale.h"
#include "economy/flight/FragmentAnimatableItem.h"
#include "economy/topbar/TopBarController.h"
#include "economy/topbar/TopBarCurrencySettings.h"
#include "economy/views/ButtonContentSize.h"
#include "economy/views/ItemBaseDisplay.h"
#include "economy/views/ItemViewUnlockGreyscaleExtension.h"
#include "economy/views/PlusIfNoneItemView.h"
#include "economy/views/RewardLayoutInstantiator.h"
#include "economy/wallet/WalletCurrencyItemSource.h"
#include "engine/data/TypeRegistry.h"

namespace Bramblewick {
namespace {

// The compiler does not check a string against its class. Renaming a class leaves its string as it
// is, and changing a string leaves data files that use the old name without a match in this list.
void RegisterCommerce() {
    using namespace FernholdApi;
    TypeRegistry::Add<CommerceMethods>("CommerceMethods");
    TypeRegistry::Add<PaymentMethods>("PaymentMethods");
    TypeRegistry::Add<CommercePersistedData>("CommercePersistedData");
    TypeRegistry::Add<WalletPersistedData>("WalletPersistedData");
    TypeRegistry::Add<PurchaseHistoryPersistedData>("PurchaseHistoryPersistedData");
}

void RegisterItems() {
    using namespace Jov::Core::Economy;
    TypeRegistry::Add<EconomyMethods>("EconomyMethods");
    TypeRegistry::Add<ItemHandle>("ItemHandle");
    TypeRegistry::Add<ItemDefinitionList>("ItemDefinitionList");
    TypeRegistry::Add<WalletCurrencyItemDefinition>("WalletCurrencyItemDefinition");
    // The second name has the dotted form of the qualified type name in the text that
    // EconomyMethods::GetItemSource searches.
    TypeRegistry::Add<WalletCurrencyItemSource>("WalletCurrencyItemSource",
                                                "Jov.Core.Economy.WalletCurrencyItemSource");
    TypeRegistry::Add<ChestItemDefinition>("ChestItemDefinition");
    TypeRegistry::Add<ChestItemSource>("ChestItemSource", "Jov.Core.Economy.ChestItemSource");
}

void RegisterViews() {
    using namespace Jov::Core::Economy;
    TypeRegistry::Add<UIItemView>("UIItemView");
    TypeRegistry::Add<ClickableItemView>("ClickableItemView");
    TypeRegistry::Add<LayoutItemView>("LayoutItemView");
    TypeRegistry::Add<PlusIfNoneItemView>("PlusIfNoneItemView");
    TypeRegistry::Add<ItemViewUnlockGreyscaleExtension>("ItemViewUnlockGreyscaleExtension");
    TypeRegistry::Add<ItemFieldDisplay>("ItemFieldDisplay");
    TypeRegistry::Add<ButtonContentSize>("ButtonContentSize");
    TypeRegistry::Add<RewardLayoutInstantiator>("RewardLayoutInstantiator");
    TypeRegistry::Add<TopBarController>("TopBarController");
    TypeRegistry::Add<TopBarCurrencySettings>("TopBarCurrencySettings");
    TypeRegistry::Add<TopBarItemView>("TopBarItemView");
    TypeRegistry::Add<FragmentAnimatableItem>("FragmentAnimatableItem");
    TypeRegistry::Add<AnimatablePosition>("AnimatablePosition");
    TypeRegistry::Add<AnimatableScale>("AnimatableScale");
}

} // namespace

void RegisterEconomyTypes() {
    RegisterCommerce();
    RegisterItems();
    RegisterViews();
}

} // namespace Bramblewick
