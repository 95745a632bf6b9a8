/*
 * Joins a currency's definition to the item that carries its balance. The definition looks up its
 * two catalogue products by name on each call and creates items with the amount it is given; the
 * item later takes its balance from a wallet. Both find their source through `EconomyMethods` each
 * time instead of holding on to it.
 */
#include "economy/wallet/WalletCurrencyItem.h"

#include "economy/EconomyMethods.h"
#include "economy/commerce/CommerceMethods.h"
#include "economy/wallet/WalletCurrencyItemSource.h"

namespace Bramblewick::Jov::Core::Economy {

namespace {

std::optional<FernholdApi::ProductData> CatalogueProduct(const std::string& name) {
    // The empty name would match any product whose foreign id is empty.
    return name.empty() ? std::nullopt : WalletCurrencyItemSource::Commerce().CommerceData()->GetProduct(name);
}

} // namespace

void WalletCurrencyItemDefinition::Describe(Fields<WalletCurrencyItemDefinition>& fields) {
    fields.Inherit<PlacedItemDefinition>()
        .Add("iconSprite", &WalletCurrencyItemDefinition::iconSprite)
        .Add("_currency", &WalletCurrencyItemDefinition::_currency)
        .Add("_consumeProduct", &WalletCurrencyItemDefinition::_consumeProduct)
        .Add("_depositProduct", &WalletCurrencyItemDefinition::_depositProduct);
}

std::optional<FernholdApi::ProductData> WalletCurrencyItemDefinition::ConsumeProduct() const {
    return CatalogueProduct(_consumeProduct);
}

std::optional<FernholdApi::ProductData> WalletCurrencyItemDefinition::DepositProduct() const {
    return CatalogueProduct(_depositProduct);
}

// The definition is passed only for its name, which the item copies as its id, so the item does
// not keep the definition alive.
ItemPtr WalletCurrencyItemDefinition::CreateItem(int amount) const {
    const auto item = std::make_shared<WalletCurrencyItem>(_currency, *this);
    item->SetAmount(amount);
    return item;
}

Ref<IEconomyItemSource> WalletCurrencyItemDefinition::ItemSource() const {
    return EconomyMethods::RegisteredSource<WalletCurrencyItemSource>();
}

// Replaces the balance instead of adding to it, so changes made ahead of the server end here. The
// source finds items by currency, so the wallet has to be one of this item's own currency.
void WalletCurrencyItem::UpdateWithWallet(FernholdApi::WalletPersistedData& walletData) {
    _currency = walletData.GetCurrencyId();
    _amount = walletData.GetAmount();
}

Ref<IEconomyItemSource> WalletCurrencyItem::ItemSource() const {
    return EconomyMethods::RegisteredSource<WalletCurrencyItemSource>();
}

std::string WalletCurrencyItem::GetId() const {
    return EnumName(_currency);
}

} // namespace Bramblewick::Jov::Core::Economy
