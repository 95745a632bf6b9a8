#pragma once

#include "backend/core/config/FernholdConfig.h"
#include "backend/core/persisted/PersistedData.h"
#include "backend/core/records/Possessions.h"

namespace Bramblewick::FernholdApi {

/// The stored balance of one currency.
struct WalletData {
    std::int64_t Amount = 0;
    /// As the server sent it.
    std::int64_t AutoRefillTimestamp = 0;
    int Currency = 0;

    /// Its user and application ids are 0.
    CommerceWallet ToCommerceWallet() const;

    static void Describe(Fields<WalletData>& fields);
};

/// Keeps the wallet of the currency that the designer set on it. Every change is stored at once.
class WalletPersistedData : public FernholdPersistedData<WalletData> {
public:
    static constexpr std::string_view FileNamePrefix = "WalletData";
    static constexpr std::string_view WalletLabel = "Wallet";

    static void Describe(Fields<WalletPersistedData>& fields);

    FernholdConfig::CurrencyId GetCurrencyId() const { return _currencyId; }
    void SetCurrencyId(FernholdConfig::CurrencyId currencyId) { _currencyId = currencyId; }

    /// 0 while nothing is stored.
    std::int64_t GetAmount() { return GetOrCreateNew()->Amount; }
    void AddAmount(std::int64_t amount);
    /// The balance may go below 0.
    void SubtractAmount(std::int64_t amount);
    void SetAmount(std::int64_t amount);

    using FernholdPersistedData::Set;
    void Set(const CommerceWallet& commerceWallet);

private:
    FernholdConfig::CurrencyId _currencyId{};
};

using WalletList = std::vector<std::shared_ptr<WalletPersistedData>>;

namespace WalletExtensions {

bool Contains(const WalletList& wallets, FernholdConfig::CurrencyId currencyId);
/// The first of that currency, or null.
std::shared_ptr<WalletPersistedData> Get(const WalletList& wallets, FernholdConfig::CurrencyId currencyId);

} // namespace WalletExtensions
} // namespace Bramblewick::FernholdApi
