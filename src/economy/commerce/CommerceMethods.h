#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/core/user/InventoryData.h"
#include "economy/commerce/CommerceRequests.h"
#include "economy/commerce/records/CommerceData.h"
#include "economy/commerce/records/PurchaseHistoryData.h"
#include "economy/commerce/records/WalletData.h"
#include "engine/core/Stopwatch.h"

namespace Bramblewick::FernholdApi {

class CorePlayerPersistedData;

struct CommerceMethodsParams : FernholdMethodsParams {
    std::shared_ptr<CommercePersistedData> CommerceData;
    WalletList WalletDatas;
    std::shared_ptr<CorePlayerPersistedData> CorePlayerData;
    std::shared_ptr<InventoryPersistedData> InventoryData;
};

/// Keeps the stored catalogue, wallets, inventory and purchase history in step with the server, and buys and consumes
/// products. It fetches catalogue and balances at every login, and on regaining focus once the balances are old.
///
/// An answer is stored before its promise resolves. A failed request rejects with a `FernholdRequestException` and
/// changes nothing; an event handler that throws rejects too, and the rest of that answer is not applied.
class CommerceMethods : public FernholdMethods<CommerceRequests> {
public:
    using CurrencyId = FernholdConfig::CurrencyId;
    using WalletsPromise = Promise<std::vector<std::shared_ptr<WalletData>>>;
    using AwardsPromise = Promise<std::vector<AwardedItemData>>;

    static constexpr std::string_view Tag = "Commerce";

    static void Describe(Fields<CommerceMethods>& fields);

    /// Raised ahead of `OnCommerceDataUpdated` when no catalogue was stored before.
    Event<> OnCommerceDataFirstInitialized;
    Event<> OnCommerceDataUpdated;
    /// A wallet from any answer has been stored.
    Event<CurrencyId> OnWalletDataUpdated;
    Event<const ProductData&> OnProduct2Purchased;
    /// Follows `OnWalletDataUpdated` when the answer is that of a balance request.
    virtual Event<CurrencyId>& OnWalletBalanceFetched() { return _onWalletBalanceFetched; }

    void OnLogin(const LoginResult& loginResult) override;
    void OnLogout(bool clearPersistence) override;
    void TryRefreshData() override;

    const std::shared_ptr<CommercePersistedData>& CommerceData() const { return _commerceData; }
    const std::shared_ptr<InventoryPersistedData>& InventoryData() const { return _inventoryData; }
    /// May be null.
    const std::shared_ptr<PurchaseHistoryPersistedData>& PurchaseHistoryData() const { return _purchaseHistoryData; }
    /// Null for a currency that is not tracked.
    std::shared_ptr<WalletPersistedData> GetPersistedWalletData(CurrencyId currencyId) const;
    const WalletList& GetAllPersistedWalletData() const { return _walletDatas; }

    /// These two tell nobody, not even the server. Here and below, a currency that is not tracked logs an error.
    void AddToLocalWallet(CurrencyId getCurrencyId, int amount);
    void SubtractFromLocalWallet(CurrencyId getCurrencyId, int amount);
    void UpdateLocalWalletData(const CommerceWallet& commerceWallet);
    void TryUpdateAllLocalWalletData(const OptionalList<CommerceWallet>& wallets);

    Promise<std::shared_ptr<FernholdApi::CommerceData>> RequestGetProducts();
    /// The tracked wallets that the answer names, in its order.
    virtual WalletsPromise RequestGetAllBalancesBatch();
    /// Rejects at once for a currency that is not tracked.
    Promise<std::shared_ptr<WalletData>> RequestGetBalance(CurrencyId currencyId);
    [[deprecated("Please use the batch version of this method.")]]
    WalletsPromise RequestGetAllBalances();

    /// Overwrites the campaign key in `parameters`. An unanswered purchase is sent again after the next start.
    Promise<ProductData> RequestPurchaseProduct2(RequestPurchaseProduct2Params& parameters, bool updateAllLocalWallets);
    [[deprecated("Use overload instead")]]
    Promise<ProductData> RequestPurchaseProduct2(const ProductData& product, std::string currency,
                                                 int numberOfProducts);
    /// Overwrites the campaign key in `parameters`.
    AwardsPromise RequestPurchaseAndConsumeBundleProduct(RequestPurchaseProduct2Params& parameters);
    AwardsPromise RequestPurchaseAndConsumeBundleProduct(const ProductData& product, std::string currency);

    AwardsPromise RequestConsumeBundleProduct(const ProductData& product);
    Promise<ProductData> RequestConsumeProduct(const ProductData& product, int numberOfProducts, int currency);
    /// One result for each entry; entries of one product share their outcome. Rejects with a plain exception.
    Promise<std::vector<ConsumeProductResult>>
    RequestConsumeProductBatch(const std::vector<ConsumeProductParams>& productsToConsume);

    AnswerPromise<TessaroConnector::ExchangeRate> RequestGetExchangeRate(std::string purchaseCurrencyCode);
    /// Takes over another user's wallets. The answer is not stored: fetch the balances afterwards.
    AnswerPromise<CommerceWallet> RequestSyncWallets(std::int64_t sourceUserId);
    /// Rejects at once when there is no asset to keep it in. A failed request is also logged.
    Promise<std::shared_ptr<FernholdApi::PurchaseHistoryData>> RequestGetPurchaseHistory();

private:
    void CheckRecords();
    void RequestServerData();
    bool IsTimeToRefresh() const;
    std::shared_ptr<WalletPersistedData> FindWalletOrLog(CurrencyId currencyId) const;
    void UpdateLocalCommerceData(const TessaroConnector::CommerceDetails& commerceDetails);
    std::vector<std::shared_ptr<WalletData>> StoreBalances(const std::vector<CommerceWallet>& wallets);
    void TryUpdateLocalInventoryData(const OptionalList<TessaroConnector::Item>& inventory);
    void StorePossessions(const TessaroConnector::WalletAndInventoryUpdateResponse& answer);

    /// The wallets that buying the product can change.
    std::vector<int> GetAllCurrencyIdsFromProduct(const ProductData& product) const;
    OptionalText TryGetCampaignKey(const TessaroConnector::CommerceProduct& product) const;
    static std::vector<AwardedItemData>
    CreateAwardedItems(const OptionalList<TessaroConnector::ItemWithProduct>& awardedProducts);
    void RaiseOnProduct2Purchased(const ProductData& product) const { OnProduct2Purchased.Raise(product); }
    Promise<ProductData> CompletePurchase(const CommerceRequests::PurchasePromise& request, const ProductData& product,
                                          bool updateAllLocalWallets);
    AwardsPromise CompleteBundle(const CommerceRequests::BundlePromise& request);

    /// The same asset as the user module's.
    std::shared_ptr<InventoryPersistedData> _inventoryData;
    WalletList _walletDatas;
    std::shared_ptr<CommercePersistedData> _commerceData;
    std::shared_ptr<PurchaseHistoryPersistedData> _purchaseHistoryData;
    bool _fetchProducts = true;
    bool _fetchWallets = true;
    int _commerceRefreshIntervalMinutes = 30;

    /// Runs from the last balances that a login or a refresh fetched.
    std::optional<Stopwatch> _commerceDataAgeStopwatch;
    Event<CurrencyId> _onWalletBalanceFetched;
};

} // namespace Bramblewick::FernholdApi
