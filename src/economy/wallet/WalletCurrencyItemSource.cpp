/*
 * Keeps one item per listed currency definition and lets its balance run ahead of the server. A
 * deposit or consumption looks up its product, changes the item, tells the listeners and then
 * requests the purchase. When the server's wallet arrives, it overwrites the item, and listeners
 * hear of it only if the number differs. `Initialize` has to come first, as the lookups rest on
 * the maps that it fills.
 */
#include "economy/wallet/WalletCurrencyItemSource.h"

#include "backend/core/facade/Fernhold.h"
#include "economy/commerce/CommerceMethods.h"
#include "economy/items/ItemExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Bramblewick::Jov::Core::Economy {

using FernholdApi::CommerceMethods;
using IEconomyItemExtensions::ItemDefinition;

namespace {

std::shared_ptr<WalletCurrencyItemDefinition> AsCurrency(const DefinitionPtr& itemDefinition) {
    const auto currency = std::dynamic_pointer_cast<WalletCurrencyItemDefinition>(itemDefinition);
    if (!currency) {
        throw InvalidCastError("Item definition is not the right type");
    }
    return currency;
}

// Pays in the currency of the product's first price. When it returns early no request is sent, yet
// the callers have changed the balance by then.
void Purchase(const std::optional<FernholdApi::ProductData>& product, int amount) {
    // The server reads a count of 0 as 1.
    if (!product || product->Prices().empty() || amount == 0) {
        return;
    }
    FernholdApi::RequestPurchaseProduct2Params parameters{
        .Product = *product, .CurrencyId = product->Prices().front().CurrencyId(), .AmountToPurchase = amount};
    WalletCurrencyItemSource::Commerce().RequestPurchaseProduct2(parameters, true);
}

} // namespace

CommerceMethods& WalletCurrencyItemSource::Commerce() {
    return *Ref(FernholdApi::Fernhold::Instance()->Get<CommerceMethods>().get());
}

// The order matters: wallets are read into items that must exist already, and those are made from
// the definitions. Removing the old handler first keeps a repeated call from subscribing twice.
void WalletCurrencyItemSource::Initialize() {
    ApplyCalvestoSettings();
    _itemDefinitions = ListedDefinitions();
    CreateItems();
    ReadStoredWallets();
    Commerce().OnWalletDataUpdated.RemoveAll(this);
    Commerce().OnWalletDataUpdated.Add(this, &WalletCurrencyItemSource::OnWalletDataUpdated);
}

void WalletCurrencyItemSource::CreateItems() {
    _items.clear();
    for (const DefinitionPtr& definition : _itemDefinitions) {
        // Items start at 0 until a wallet is read. The cast holds because
        // `WalletCurrencyItemDefinition` creates a `WalletCurrencyItem`; a definition of another
        // kind has thrown in `AsCurrency` before.
        const auto item = std::static_pointer_cast<WalletCurrencyItem>(AsCurrency(definition)->CreateItem(0));
        _items.push_back(item);
        _currencyMap[item->Currency()] = item;
        _definitionMap[definition->Name()] = item;
    }
}

void WalletCurrencyItemSource::ReadStoredWallets() {
    for (const auto& wallet : Commerce().GetAllPersistedWalletData()) {
        Log::Info("{0}: {1}", EnumName(wallet->GetCurrencyId()), wallet->GetAmount());
        // A wallet whose currency has no definition is logged and otherwise passed over. No
        // balance event is raised here.
        if (const auto item = Item(wallet->GetCurrencyId())) {
            item->UpdateWithWallet(*wallet);
        }
    }
}

void WalletCurrencyItemSource::RegisterCallback(const Living* owner, BalanceEvent::Function balanceChangedCallback) {
    onBalanceChanged.Add(owner, std::move(balanceChangedCallback));
}

ItemPtr WalletCurrencyItemSource::Item(const std::string& itemDefinitionId) const {
    const auto found = _definitionMap.find(itemDefinitionId);
    return found == _definitionMap.end() ? nullptr : found->second;
}

std::shared_ptr<WalletCurrencyItem> WalletCurrencyItemSource::Item(CurrencyId currencyId) const {
    const auto found = _currencyMap.find(currencyId);
    return found == _currencyMap.end() ? nullptr : found->second;
}

// Unlike `AsCurrency`, this gives null for a definition of another kind, so `CanConsume` answers
// false and `GetBalance` 0 instead of throwing.
ItemPtr WalletCurrencyItemSource::ItemOf(const DefinitionPtr& itemDefinition) const {
    const auto currency = std::dynamic_pointer_cast<WalletCurrencyItemDefinition>(itemDefinition);
    return currency ? Item(currency->Currency()) : nullptr;
}

Async<> WalletCurrencyItemSource::Deposit(ItemPtr item) {
    Deposit(AsCurrency(ItemDefinition(*item)), item->Amount());
    co_return;
}

void WalletCurrencyItemSource::Deposit(const ItemList& items) {
    for (const ItemPtr& item : items) {
        Deposit(item).Forget();
    }
}

Async<> WalletCurrencyItemSource::Deposit(LineItem lineItem) {
    Deposit(AsCurrency(lineItem.itemDefinition), lineItem.amount);
    co_return;
}

ItemList WalletCurrencyItemSource::Consume(const ItemPtr& item, int amount, bool /*depositBundleItems*/) {
    Consume(AsCurrency(ItemDefinition(*item)), amount);
    return {};
}

ItemList WalletCurrencyItemSource::Consume(const LineItem& lineItem) {
    Consume(AsCurrency(lineItem.itemDefinition), lineItem.amount);
    return {};
}

bool WalletCurrencyItemSource::CanConsume(const LineItem& lineItem) const {
    const ItemPtr item = ItemOf(lineItem.itemDefinition);
    return item && item->Amount() >= lineItem.amount;
}

int WalletCurrencyItemSource::GetBalance(const DefinitionPtr& itemDefinition) const {
    const ItemPtr item = ItemOf(itemDefinition);
    return item ? item->Amount() : 0;
}

void WalletCurrencyItemSource::Deposit(const CurrencyDefinition& itemDefinition, int amount) {
    // Looked up first, so that an exception from the catalogue leaves the balance as it was.
    const auto product = itemDefinition->DepositProduct();
    ChangeBalance(itemDefinition, amount);
    Purchase(product, amount);
}

// The balance is not compared with the amount here; a caller that must not overspend asks
// `CanConsume` beforehand.
void WalletCurrencyItemSource::Consume(const CurrencyDefinition& itemDefinition, int amount) {
    const auto product = itemDefinition->ConsumeProduct();
    // Widened before the sign changes, since negating the lowest `int` would overflow.
    ChangeBalance(itemDefinition, -std::int64_t{amount});
    Purchase(product, amount);
}

// Without an item for the currency nothing changes and no listener is called, but the caller still
// goes on to the purchase.
void WalletCurrencyItemSource::ChangeBalance(const CurrencyDefinition& itemDefinition, std::int64_t change) {
    if (const auto item = Item(itemDefinition->Currency())) {
        item->AddAmount(change);
        onBalanceChanged.Raise(itemDefinition, item);
    }
}

void WalletCurrencyItemSource::OnWalletDataUpdated(CurrencyId currencyId) {
    const auto item = Item(currencyId);
    if (!item) {
        return;
    }
    const auto wallet = Commerce().GetPersistedWalletData(currencyId);
    // Has to be compared before the item is overwritten. If a deposit of 5 took the item from 10
    // to 15, a wallet of 15 raises nothing more, while a wallet of 10 undoes the deposit and
    // raises the event again.
    const bool callUpdate = wallet->GetAmount() != item->Amount();
    item->UpdateWithWallet(*wallet);
    Log::Info("{0}: {1} callUpdate: {2}", EnumName(currencyId), wallet->GetAmount(), Text::From(callUpdate));
    if (callUpdate) {
        onBalanceChanged.Raise(ItemDefinition(*item), item);
    }
}

} // namespace Bramblewick::Jov::Core::Economy
