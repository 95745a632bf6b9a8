/*
 * Keeps the stored commerce records in step with server answers and tells listeners about the
 * changes. A login, or a refresh once the balances are old, sends requests for products and
 * balances; the answers go into the persisted records first and are then announced through events.
 * The stopwatch since the last balances decides when a refresh is due, and logout drops it.
 * Wallets are found by currency in the list read from data, so a currency outside that list is
 * logged and not stored.
 */
#include "economy/commerce/CommerceMethods.h"

#include "backend/core/device/Utils.h"
#include "engine/data/EnumTable.h"

namespace Bramblewick::FernholdApi {

// The alias belongs to the interval field added just before it, so the two calls must stay
// together. CheckRecords runs once the fields are read.
void CommerceMethods::Describe(Fields<CommerceMethods>& fields) {
    fields.Add("_inventoryData", &CommerceMethods::_inventoryData)
        .Add("_walletDatas", &CommerceMethods::_walletDatas)
        .Add("_commerceData", &CommerceMethods::_commerceData)
        .Add("_purchaseHistoryData", &CommerceMethods::_purchaseHistoryData)
        .Add("_fetchProducts", &CommerceMethods::_fetchProducts)
        .Add("_fetchWallets", &CommerceMethods::_fetchWallets)
        .Add("_commerceRefreshIntervalMinutes", &CommerceMethods::_commerceRefreshIntervalMinutes)
        .Alias("_productsRefreshIntervalMinutes")
        .AfterRead(&CommerceMethods::CheckRecords);
}

// The other methods use these records without a null check, so incomplete data has to fail here.
// The purchase history may be missing and is therefore not checked.
void CommerceMethods::CheckRecords() {
    if (!_inventoryData || !_commerceData || std::ranges::count(_walletDatas, nullptr) > 0) {
        throw DataError("CommerceMethods lacks its inventory, its catalogue or a listed wallet");
    }
}

void CommerceMethods::OnLogin(const LoginResult&) {
    RequestServerData();
}

void CommerceMethods::OnLogout(bool clearPersistence) {
    if (clearPersistence) {
        _inventoryData->ClearMemoryAndFile();
        _commerceData->ClearMemoryAndFile();
        for (const auto& wallet : _walletDatas) {
            wallet->ClearMemoryAndFile();
        }
        if (_purchaseHistoryData) {
            _purchaseHistoryData->ClearMemoryAndFile();
        }
    }
    // Dropped even when the records are kept. Without it IsTimeToRefresh is false and
    // TryRefreshData sends nothing.
    _commerceDataAgeStopwatch.reset();
}

void CommerceMethods::TryRefreshData() {
    if (IsTimeToRefresh()) {
        RequestServerData();
    }
}

// False until balances have arrived. With an interval of 30, an age of 29 minutes gives false and
// 31 gives true.
bool CommerceMethods::IsTimeToRefresh() const {
    return _commerceDataAgeStopwatch &&
           _commerceDataAgeStopwatch->Elapsed().TotalMinutes() > _commerceRefreshIntervalMinutes;
}

void CommerceMethods::RequestServerData() {
    if (_fetchProducts) {
        RequestGetProducts();
    }
    if (_fetchWallets) {
        // The clock starts when the answer arrives, not when the request is sent. A failed request
        // leaves it as it was, so old balances stay old and the next refresh tries again.
        RequestGetAllBalancesBatch().Done(this, [this] { _commerceDataAgeStopwatch = Stopwatch::StartNew(); });
    }
}

Promise<std::shared_ptr<FernholdApi::CommerceData>> CommerceMethods::RequestGetProducts() {
    return Requests->GetProducts().Then(this,
                                        [this](const std::shared_ptr<TessaroConnector::CommerceDetails>& details) {
                                            UpdateLocalCommerceData(*details);
                                            return _commerceData->Get();
                                        });
}

void CommerceMethods::UpdateLocalCommerceData(const TessaroConnector::CommerceDetails& commerceDetails) {
    // Read before Set, since afterwards the first catalogue could not be told from a later one.
    const bool wasSet = _commerceData->IsSet();
    _commerceData->Set(commerceDetails);
    if (!wasSet) {
        OnCommerceDataFirstInitialized.Raise();
    }
    OnCommerceDataUpdated.Raise();
}

CommerceMethods::WalletsPromise CommerceMethods::RequestGetAllBalancesBatch() {
    std::vector<int> currencyIds;
    for (const auto& wallet : _walletDatas) {
        currencyIds.push_back(static_cast<int>(wallet->GetCurrencyId()));
    }
    return Requests->GetBalances(std::move(currencyIds)).Then(this, [this](const std::vector<CommerceWallet>& wallets) {
        return StoreBalances(wallets);
    });
}

std::vector<std::shared_ptr<WalletData>> CommerceMethods::StoreBalances(const std::vector<CommerceWallet>& wallets) {
    std::vector<std::shared_ptr<WalletData>> stored;
    for (const CommerceWallet& wallet : wallets) {
        const CurrencyId currency{wallet.currency};
        UpdateLocalWalletData(wallet);
        _onWalletBalanceFetched.Raise(currency);
        // UpdateLocalWalletData has already logged an untracked currency, so the plain look-up
        // avoids a second error. If the answer names currencies 1 and 7 and only 1 is tracked, the
        // result holds one wallet.
        if (const auto tracked = GetPersistedWalletData(currency)) {
            stored.push_back(tracked->GetOrCreateNew());
        }
    }
    return stored;
}

std::shared_ptr<WalletPersistedData> CommerceMethods::GetPersistedWalletData(CurrencyId currencyId) const {
    return WalletExtensions::Get(_walletDatas, currencyId);
}

std::shared_ptr<WalletPersistedData> CommerceMethods::FindWalletOrLog(CurrencyId currencyId) const {
    const auto wallet = GetPersistedWalletData(currencyId);
    if (!wallet) {
        FernholdApi::Utils::LogError(Tag,
                                     fmt::format("Wallet for currency {0} not found!", static_cast<int>(currencyId)));
    }
    return wallet;
}

void CommerceMethods::AddToLocalWallet(CurrencyId getCurrencyId, int amount) {
    if (const auto wallet = FindWalletOrLog(getCurrencyId)) {
        wallet->AddAmount(amount);
    }
}

void CommerceMethods::SubtractFromLocalWallet(CurrencyId getCurrencyId, int amount) {
    if (const auto wallet = FindWalletOrLog(getCurrencyId)) {
        wallet->SubtractAmount(amount);
    }
}

void CommerceMethods::UpdateLocalWalletData(const CommerceWallet& commerceWallet) {
    const CurrencyId currency{commerceWallet.currency};
    const auto wallet = FindWalletOrLog(currency);
    if (!wallet) {
        return;
    }
    FernholdApi::Utils::Log(Tag, fmt::format("Setting wallet: {0}({1}) with amount: {2}", EnumName(currency),
                                             commerceWallet.currency, commerceWallet.amount));
    // Stored before the event, so that handlers read the new balance.
    wallet->Set(commerceWallet);
    OnWalletDataUpdated.Raise(currency);
}

void CommerceMethods::TryUpdateAllLocalWalletData(const OptionalList<CommerceWallet>& wallets) {
    for (const CommerceWallet& wallet : OrEmpty(wallets)) {
        UpdateLocalWalletData(wallet);
    }
}

void CommerceMethods::TryUpdateLocalInventoryData(const OptionalList<TessaroConnector::Item>& inventory) {
    // No list means no change, while a list that is present but empty still replaces the stored
    // inventory.
    if (inventory) {
        _inventoryData->Set(*inventory);
    }
}

// Wallets go first, so handlers of OnWalletDataUpdated run while the old inventory is still
// stored. A handler that throws keeps the new inventory from being stored.
void CommerceMethods::StorePossessions(const TessaroConnector::WalletAndInventoryUpdateResponse& answer) {
    TryUpdateAllLocalWalletData(answer.newBalances);
    TryUpdateLocalInventoryData(answer.newInventory);
}

} // namespace Bramblewick::FernholdApi
