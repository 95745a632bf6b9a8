#include "economy/commerce/records/WalletData.h"

#include "engine/core/Numbers.h"

namespace Bramblewick::FernholdApi {

void WalletData::Describe(Fields<WalletData>& fields) {
    fields.Add("_amount", &WalletData::Amount)
        .Add("_autoRefillTimestamp", &WalletData::AutoRefillTimestamp)
        .Add("_currency", &WalletData::Currency);
}

CommerceWallet WalletData::ToCommerceWallet() const {
    CommerceWallet wallet;
    wallet.amount = Amount;
    wallet.autoRefillTimestamp = AutoRefillTimestamp;
    wallet.currency = Currency;
    return wallet;
}

void WalletPersistedData::Describe(Fields<WalletPersistedData>& fields) {
    fields.Inherit<FernholdApi::PersistedData<>>().Add("_currencyId", &WalletPersistedData::_currencyId);
}

void WalletPersistedData::AddAmount(std::int64_t amount) {
    SetAmount(ClampingAdd(GetAmount(), amount));
}

void WalletPersistedData::SubtractAmount(std::int64_t amount) {
    SetAmount(ClampingSubtract(GetAmount(), amount));
}

void WalletPersistedData::SetAmount(std::int64_t amount) {
    UpdateData([&](WalletData& data) { data.Amount = amount; });
}

void WalletPersistedData::Set(const CommerceWallet& commerceWallet) {
    UpdateData([&](WalletData& data) {
        data = {commerceWallet.amount, commerceWallet.autoRefillTimestamp, commerceWallet.currency};
    });
}

bool WalletExtensions::Contains(const WalletList& wallets, FernholdConfig::CurrencyId currencyId) {
    return Get(wallets, currencyId) != nullptr;
}

std::shared_ptr<WalletPersistedData> WalletExtensions::Get(const WalletList& wallets,
                                                           FernholdConfig::CurrencyId currencyId) {
    const auto found = std::ranges::find(wallets, currencyId, &WalletPersistedData::GetCurrencyId);
    return found == wallets.end() ? nullptr : *found;
}

} // namespace Bramblewick::FernholdApi
