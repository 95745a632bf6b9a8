/*
 * Declares the request layer that the commerce methods call: each function takes plain arguments
 * or a parameter struct and returns a promise for the backend's answer. Applying answers to
 * wallets, inventory or catalogue is left to the caller. Purchases come in two forms, a short one
 * and one that takes the full parameter struct.
 */
#pragma once

#include "backend/core/facade/FernholdRequests.h"
#include "economy/commerce/PurchaseParams.h"

namespace Bramblewick::FernholdApi {

/// Builds and queues the commerce requests. It stores nothing.
class CommerceRequests : public FernholdRequests {
public:
    using CommerceProduct = TessaroConnector::CommerceProduct;
    using PurchasePromise = AnswerPromise<TessaroConnector::Purchase2Response>;
    using BundlePromise = AnswerPromise<TessaroConnector::CommerceConsumeBundleResponse>;

    using FernholdRequests::FernholdRequests;

    AnswerPromise<TessaroConnector::CommerceDetails> GetProducts();
    /// Empty when the answer has no list.
    Promise<std::vector<CommerceWallet>> GetBalances(std::vector<int> currencyIds);
    // `localAmount` is the balance the client currently holds, sent along with the currency.
    AnswerPromise<CommerceWallet> GetBalance(FernholdConfig::CurrencyId currencyId, int localAmount);

    // Sends the campaign key as it stands in the parameters, so it must be filled in before the
    // call. The product blacklist is not sent.
    PurchasePromise PurchaseProduct2(const RequestPurchaseProduct2Params& parameters,
                                     std::vector<int> currencyIdsToUpdate);
    // `currency` is the id written as digits, as the other overload produces it. Price, level and
    // campaign key are not set.
    PurchasePromise PurchaseProduct2(CommerceProduct commerceProduct, std::string currency, std::vector<int> currencies,
                                     int numberOfProducts);
    /// The currency multiplier is not sent.
    BundlePromise PurchaseAndConsumeBundleProduct(const RequestPurchaseProduct2Params& parameters,
                                                  std::vector<int> currencyIdsToUpdate);
    /// The number of products goes out as 0.
    BundlePromise PurchaseAndConsumeBundleProduct(CommerceProduct product, std::string currency,
                                                  std::vector<int> currencies);

    // Only the product's name is sent.
    BundlePromise ConsumeBundleProduct(const CommerceProduct& product);
    // Also identifies the product by name alone; the currency goes out as a number.
    AnswerPromise<TessaroConnector::WalletAndInventoryUpdateResponse>
    ConsumeProduct(const CommerceProduct& product, int numberOfProducts, int currencyId);
    /// Rejects with a plain exception that has only the error's message.
    AnswerPromise<TessaroConnector::CommerceConsumeProductBatchResponse>
    ConsumeProductBatch(const std::vector<ConsumeProductParams>& productsToConsume);

    AnswerPromise<TessaroConnector::ExchangeRate> GetExchangeRate(std::string purchaseCurrencyCode);
    AnswerPromise<CommerceWallet> SyncWallets(std::int64_t sourceUserId);
    AnswerPromise<TessaroConnector::PurchaseHistory> GetPurchaseHistory();
};

} // namespace Bramblewick::FernholdApi
