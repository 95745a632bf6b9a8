/*
 * Declares the requests for the catalogue, wallets, consumption, purchases and payouts. The
 * template argument of a request's base is the type of its answer, and its API constant gives the
 * address, the queue and whether it is persisted. Requests that share a queue id keep their order,
 * so a balance asked for after a purchase reaches the server after it. The payout has a queue of
 * its own and stands outside that order. Members go out only through the Describe tables, so a new
 * member needs an entry there as well.
 */
#pragma once

#include "economy/commerce/wire/Answers.h"

namespace Bramblewick::TessaroConnector {

/// Commerce requests reach the server one at a time, in the order in which they were made.
inline constexpr const char* CommerceQueue = "commerce";

struct RequestCommerceDetails : Request<CommerceDetails> {
    static constexpr APIAttribute API{.uri = "commerce/readDetails", .queueId = CommerceQueue};

    /// A filter.
    OptionalText currency;

    static void Describe(Fields<RequestCommerceDetails>& fields);
};

// Gets the catalogue in parts that can be cached, where RequestCommerceDetails gets it whole.
// ToCommerceDetails on the answer joins the parts again, without awards.
struct RequestCacheableCommerceDetails : Request<CachableCommerceDetails> {
    static constexpr APIAttribute API{.uri = "commerce/cacheableReadDetails", .queueId = CommerceQueue};

    OptionalText currency;
    OptionalText productListGroupName;
    // The product list is a cache entry of its own, so its cache state is sent apart from that of
    // the request around it.
    std::optional<CacheableRequest<CommerceListProductsResponse>> productListCacheEntry;

    static void Describe(Fields<RequestCacheableCommerceDetails>& fields);
};

// The answer is cached under its group name, so lists of different groups do not replace each
// other; an absent name counts as the empty one.
struct RequestCacheableListProducts : CacheableRequest<CommerceListProductsResponse> {
    static constexpr APIAttribute API{.uri = "commerce/cacheableListProducts", .queueId = CommerceQueue};

    OptionalText productListGroupName;

    static void Describe(Fields<RequestCacheableListProducts>& fields);
};

struct RequestGetBalance : Request<CommerceWallet> {
    static constexpr APIAttribute API{.uri = "commerce/getBalance", .queueId = CommerceQueue};

    /// The code in decimal digits.
    OptionalText currency;
    int localAmount = 0;

    static void Describe(Fields<RequestGetBalance>& fields);
};

struct RequestGetMultipleBalances : Request<GetMultipleBalancesResponse> {
    static constexpr APIAttribute API{.uri = "commerce/getMultipleBalances", .queueId = CommerceQueue};

    // Numbers here, whereas RequestGetBalance sends its single code as text: 7 in this list is "7"
    // there.
    OptionalList<int> currencies;

    static void Describe(Fields<RequestGetMultipleBalances>& fields);
};

struct RequestExchangeRate : Request<ExchangeRate> {
    static constexpr APIAttribute API{.uri = "commerce/exchangeRate", .queueId = CommerceQueue};

    OptionalText purchaseCurrency;

    static void Describe(Fields<RequestExchangeRate>& fields);
};

// Consuming can change both what the player owns and, through a sell price, a wallet, so the
// answer covers the two together.
struct RequestConsumeProduct : Request<WalletAndInventoryUpdateResponse> {
    static constexpr APIAttribute API{.uri = "commerce/consumeProduct", .queueId = CommerceQueue};

    OptionalText productName;
    int numberOfProducts = 0;
    /// The one to be paid in, for a product with a sell price.
    int currency = 0;

    static void Describe(Fields<RequestConsumeProduct>& fields);
};

// Sends several consumptions as one request, which takes a single place in the queue.
struct RequestConsumeProductBatch : Request<CommerceConsumeProductBatchResponse> {
    static constexpr APIAttribute API{.uri = "commerce/consumeProductBatch", .queueId = CommerceQueue};

    OptionalList<RequestConsumeProduct> commerceRequests;

    static void Describe(Fields<RequestConsumeProductBatch>& fields);
};

struct RequestConsumeBundleProduct : Request<CommerceConsumeBundleResponse> {
    static constexpr APIAttribute API{.uri = "commerce/consumeBundleProduct", .queueId = CommerceQueue};

    OptionalText productName;
    /// Products that the bundle must not award.
    OptionalList<std::string> productBlacklist;

    static void Describe(Fields<RequestConsumeBundleProduct>& fields);
};

/// The members that both purchase requests have.
struct PurchaseOrder {
    // The whole product, not only its name as in the consume requests.
    std::optional<CommerceProduct> product;
    /// The code of the currency paid with, in decimal digits.
    OptionalText currency;
    // Stays 0 until a caller sets it; no neutral 1 is filled in.
    float currencyMultiplier = 0;
    /// The wallets that the answer is to carry.
    OptionalList<int> currencies;
    // Sets the unit of the price below: a price of 499 means 4.99 of this currency.
    OptionalText purchaseCurrency;
    /// In hundredths of `purchaseCurrency`.
    int purchasePrice = 0;
    int level = 0;
    OptionalText purchaseIntent;
    OptionalText campaignKey;
    int numberOfProducts = 0;

    static void Describe(Fields<PurchaseOrder>& fields);
};

// PurchaseOrder is a plain second base without an API constant or envelope, so the names API and
// Describe here stay unambiguous.
struct RequestPurchaseAndConsumeBundleProduct : Request<CommerceConsumeBundleResponse>, PurchaseOrder {
    static constexpr APIAttribute API{.uri = "commerce/purchaseAndConsumeBundleProduct", .queueId = CommerceQueue};

    OptionalList<std::string> productBlacklist;

    static void Describe(Fields<RequestPurchaseAndConsumeBundleProduct>& fields);
};

struct RequestPurchase2 : Request<Purchase2Response>, PurchaseOrder {
    // Designated initializers have to follow the order in which APIAttribute declares its members,
    // so persisted stays between uri and queueId.
    static constexpr APIAttribute API{.uri = "commerce/purchase2", .persisted = true, .queueId = CommerceQueue};

    bool subscriptionShouldOverwriteUserId = false;

    static void Describe(Fields<RequestPurchase2>& fields);
};

class SyncWalletsRequest : public Request<CommerceWallet> {
public:
    static constexpr APIAttribute API{.uri = "commerce/syncWallets", .persisted = true, .queueId = CommerceQueue};

    static void Describe(Fields<SyncWalletsRequest>& fields);

    /// 0 while unset.
    std::int64_t SyncSourceUserId() const { return _syncSourceUserId.value_or(0); }
    // Once set, the id can't be cleared again, and setting 0 is not the same as leaving it unset.
    void SetSyncSourceUserId(std::int64_t userId) { _syncSourceUserId = userId; }

private:
    // Keeps an unset id apart from a stored 0, a difference that SyncSourceUserId hides.
    std::optional<std::int64_t> _syncSourceUserId;
};

// Has no members and so no table of its own; it still queues with the commerce requests, though
// its address lies elsewhere.
struct RequestPurchaseHistory : Request<PurchaseHistory> {
    static constexpr APIAttribute API{.uri = "crosspromo/purchaseHistory", .queueId = CommerceQueue};
};

struct RequestStartFullPayout : Request<StartPayoutResponse> {
    // A separate queue id, so a payout and the commerce requests do not wait for each other.
    static constexpr APIAttribute API{.uri = "payments/startFullPayout", .persisted = true, .queueId = "payments"};

    OptionalText firstName;
    OptionalText lastName;
    OptionalText xvCountry;
    OptionalText urlScheme;

    static void Describe(Fields<RequestStartFullPayout>& fields);
};

} // namespace Bramblewick::TessaroConnector
