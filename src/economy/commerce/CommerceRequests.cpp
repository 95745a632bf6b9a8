/*
 * Builds one wire request for each commerce call, fills it from the arguments and hands it to
 * Send, whose promise goes back to the caller. Purchases run through the OrderOf helpers, where
 * the shorter form sets product, currency and currency list, and the parameter form adds the
 * remaining shared fields; each method then sets what only its own request has. Both kinds of
 * consumption build their entries with ConsumptionOf. Apart from the balance list and the batch
 * error, answers pass through unchanged, and no local state is touched.
 */
#include "economy/commerce/CommerceRequests.h"

#include "economy/commerce/wire/Requests.h"
#include "engine/core/Numbers.h"

#include <cmath>

namespace Bramblewick::FernholdApi {

using namespace TessaroConnector;

namespace {

// Some requests carry the currency as text, so an id of 3 becomes "3" rather than an enumerator
// name.
std::string Digits(FernholdConfig::CurrencyId currencyId) {
    return std::to_string(static_cast<int>(currencyId));
}

/// In single precision, with halves to even.
int Hundredths(const Decimal& price) {
    // Rounding matters because a float seldom holds a price exactly: 4.99 times 100 gives about
    // 498.99997, which truncation would turn into 498, while rounding gives 499. A tie goes to the
    // even side, so 0.125 becomes 12 and 0.375 becomes 38. This assumes the default floating-point
    // rounding mode.
    return ClampCast<int>(std::nearbyint(static_cast<float>(price.ToDouble()) * 100.0f));
}

// Sets only the fields that both purchase requests share, so R must have `product`, `currency` and
// `currencies`. Other fields keep their initial values unless the caller sets them afterwards.
template <class R>
R OrderOf(CommerceProduct product, std::string currency, std::vector<int> currencies) {
    R request;
    request.product = std::move(product);
    request.currency = std::move(currency);
    request.currencies = std::move(currencies);
    return request;
}

// Starts from the shorter form and adds the order details. Fields that exist on only one of the
// two request types are left to the calling method, since a line for them here would not compile
// for the other type.
template <class R>
R OrderOf(const RequestPurchaseProduct2Params& parameters, std::vector<int> currencies) {
    R request =
        OrderOf<R>(parameters.Product.ToCommerceProduct(), Digits(parameters.CurrencyId), std::move(currencies));
    request.numberOfProducts = parameters.AmountToPurchase;
    // The price leaves as whole hundredths, so 4.99 is sent as 499, with its currency code in the
    // field below.
    request.purchasePrice = Hundredths(parameters.PurchasePrice);
    request.purchaseCurrency = parameters.PurchaseCurrency;
    request.level = parameters.Level;
    request.campaignKey = parameters.CampaignKey;
    // Tracking values are added only when the caller gave some; otherwise the request is left as
    // built.
    if (parameters.TrackVars) {
        request.TrackVars(*parameters.TrackVars);
    }
    return request;
}

// Shared by single and batch consumption, so a field added here reaches both.
RequestConsumeProduct ConsumptionOf(OptionalText productName, int numberOfProducts, int currencyId) {
    RequestConsumeProduct request;
    request.productName = std::move(productName);
    request.numberOfProducts = numberOfProducts;
    request.currency = currencyId;
    return request;
}

} // namespace

AnswerPromise<CommerceDetails> CommerceRequests::GetProducts() {
    return Send(RequestCommerceDetails());
}

// Unlike the single-currency call, this sends ids as numbers and no local amounts, and unwraps the
// answer to a plain list.
Promise<std::vector<CommerceWallet>> CommerceRequests::GetBalances(std::vector<int> currencyIds) {
    RequestGetMultipleBalances request;
    request.currencies = std::move(currencyIds);
    return Send(std::move(request)).Then([](const std::shared_ptr<GetMultipleBalancesResponse>& answer) {
        return OrEmpty(answer->wallet);
    });
}

AnswerPromise<CommerceWallet> CommerceRequests::GetBalance(FernholdConfig::CurrencyId currencyId, int localAmount) {
    RequestGetBalance request;
    request.currency = Digits(currencyId);
    request.localAmount = localAmount;
    return Send(std::move(request));
}

CommerceRequests::PurchasePromise CommerceRequests::PurchaseProduct2(const RequestPurchaseProduct2Params& parameters,
                                                                     std::vector<int> currencyIdsToUpdate) {
    auto request = OrderOf<RequestPurchase2>(parameters, std::move(currencyIdsToUpdate));
    // These two fields are set here because only this request receives them; the blacklist in the
    // parameters is not sent by this call.
    request.subscriptionShouldOverwriteUserId = parameters.SubscriptionShouldOverwriteUserId;
    request.currencyMultiplier = parameters.CurrencyMultiplier;
    return Send(std::move(request));
}

CommerceRequests::PurchasePromise CommerceRequests::PurchaseProduct2(CommerceProduct commerceProduct,
                                                                     std::string currency, std::vector<int> currencies,
                                                                     int numberOfProducts) {
    auto request = OrderOf<RequestPurchase2>(std::move(commerceProduct), std::move(currency), std::move(currencies));
    request.numberOfProducts = numberOfProducts;
    return Send(std::move(request));
}

CommerceRequests::BundlePromise
CommerceRequests::PurchaseAndConsumeBundleProduct(const RequestPurchaseProduct2Params& parameters,
                                                  std::vector<int> currencyIdsToUpdate) {
    auto request = OrderOf<RequestPurchaseAndConsumeBundleProduct>(parameters, std::move(currencyIdsToUpdate));
    // Only the bundle request receives the blacklist. The subscription flag in the parameters is
    // not sent by this call.
    request.productBlacklist = parameters.ProductBlacklist;
    return Send(std::move(request));
}

CommerceRequests::BundlePromise CommerceRequests::PurchaseAndConsumeBundleProduct(CommerceProduct product,
                                                                                  std::string currency,
                                                                                  std::vector<int> currencies) {
    return Send(OrderOf<RequestPurchaseAndConsumeBundleProduct>(std::move(product), std::move(currency),
                                                                std::move(currencies)));
}

CommerceRequests::BundlePromise CommerceRequests::ConsumeBundleProduct(const CommerceProduct& product) {
    RequestConsumeBundleProduct request;
    request.productName = product.name;
    return Send(std::move(request));
}

AnswerPromise<WalletAndInventoryUpdateResponse> CommerceRequests::ConsumeProduct(const CommerceProduct& product,
                                                                                 int numberOfProducts, int currencyId) {
    return Send(ConsumptionOf(product.name, numberOfProducts, currencyId));
}

AnswerPromise<CommerceConsumeProductBatchResponse>
CommerceRequests::ConsumeProductBatch(const std::vector<ConsumeProductParams>& productsToConsume) {
    RequestConsumeProductBatch request;
    // The list is optional and has to exist before entries are pushed through it. An empty input
    // therefore still sends a list, with no entries.
    request.commerceRequests.emplace();
    for (const ConsumeProductParams& entry : productsToConsume) {
        request.commerceRequests->push_back(ConsumptionOf(entry.Product.Name(), entry.Amount, entry.CurrencyId));
    }
    // Rebuilds the failure as a runtime_error, so callers can read its message but can no longer
    // tell errors apart by type.
    return Send(std::move(request)).Catch([](const std::exception& failure) {
        return AnswerPromise<CommerceConsumeProductBatchResponse>::Rejected(std::runtime_error(failure.what()));
    });
}

AnswerPromise<ExchangeRate> CommerceRequests::GetExchangeRate(std::string purchaseCurrencyCode) {
    RequestExchangeRate request;
    request.purchaseCurrency = std::move(purchaseCurrencyCode);
    return Send(std::move(request));
}

AnswerPromise<CommerceWallet> CommerceRequests::SyncWallets(std::int64_t sourceUserId) {
    SyncWalletsRequest request;
    request.SetSyncSourceUserId(sourceUserId);
    return Send(std::move(request));
}

AnswerPromise<PurchaseHistory> CommerceRequests::GetPurchaseHistory() {
    return Send(RequestPurchaseHistory());
}

} // namespace Bramblewick::FernholdApi
