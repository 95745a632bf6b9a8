/*
 * Turns shop actions into backend requests and, for purchases, consumption and balances, brings
 * local state up to date before the caller's promise yields its result. Purchases first collect
 * the currencies a product involves, then share CompletePurchase; bundle calls share
 * CompleteBundle, which turns the answer into awarded items. The stored catalogue in
 * `_commerceData` serves the award and campaign lookups, so what it holds at call time shapes the
 * request. Exchange rates and wallet syncs are passed straight through, and nothing here stores
 * their answers.
 */
#include "backend/core/device/Utils.h"
#include "economy/commerce/CommerceMethods.h"
#include "engine/core/Numbers.h"

#include "engine/core/Lists.h"

namespace Bramblewick::FernholdApi {

Promise<ProductData> CommerceMethods::RequestPurchaseProduct2(RequestPurchaseProduct2Params& parameters,
                                                              bool updateAllLocalWallets) {
    const std::vector<int> currencyIdsToUpdate = GetAllCurrencyIdsFromProduct(parameters.Product);
    // Writes into the caller's own object, so a key set beforehand is lost even when no offer
    // matches. It has to run before the request is built, because the key is copied into the
    // request there.
    parameters.CampaignKey = TryGetCampaignKey(parameters.Product.ToCommerceProduct());
    return CompletePurchase(Requests->PurchaseProduct2(parameters, currencyIdsToUpdate), parameters.Product,
                            updateAllLocalWallets);
}

// Takes the currency as text and sends no campaign key, price or level. The wallets in the answer
// are always applied, unlike in the overload that lets the caller choose.
Promise<ProductData> CommerceMethods::RequestPurchaseProduct2(const ProductData& product, std::string currency,
                                                              int numberOfProducts) {
    const auto request = Requests->PurchaseProduct2(product.ToCommerceProduct(), std::move(currency),
                                                    GetAllCurrencyIdsFromProduct(product), numberOfProducts);
    return CompletePurchase(request, product, true);
}

Promise<ProductData> CommerceMethods::CompletePurchase(const CommerceRequests::PurchasePromise& request,
                                                       const ProductData& product, bool updateAllLocalWallets) {
    // The product is captured by value because the answer arrives after this call has returned,
    // when the caller's reference may be gone.
    return request.Then(this, [this, product, updateAllLocalWallets](const auto& answer) {
        // With the flag off, the wallets in the answer are ignored, but the inventory below is
        // still updated.
        if (updateAllLocalWallets) {
            TryUpdateAllLocalWalletData(answer->wallets);
        }
        // The user part is optional in the answer; without it the local inventory stays as it was.
        if (answer->user) {
            TryUpdateLocalInventoryData(answer->user->inventory);
        }
        // Raised after the local updates, so handlers run once the wallet and inventory steps are
        // done.
        RaiseOnProduct2Purchased(product);
        return product;
    });
}

CommerceMethods::AwardsPromise
CommerceMethods::RequestPurchaseAndConsumeBundleProduct(RequestPurchaseProduct2Params& parameters) {
    const std::vector<int> currencyIdsToUpdate = GetAllCurrencyIdsFromProduct(parameters.Product);
    parameters.CampaignKey = TryGetCampaignKey(parameters.Product.ToCommerceProduct());
    return CompleteBundle(Requests->PurchaseAndConsumeBundleProduct(parameters, currencyIdsToUpdate));
}

CommerceMethods::AwardsPromise CommerceMethods::RequestPurchaseAndConsumeBundleProduct(const ProductData& product,
                                                                                       std::string currency) {
    return CompleteBundle(Requests->PurchaseAndConsumeBundleProduct(product.ToCommerceProduct(), std::move(currency),
                                                                    GetAllCurrencyIdsFromProduct(product)));
}

// Consumes a bundle without buying it, so no currency ids are collected and no campaign key is
// looked up.
CommerceMethods::AwardsPromise CommerceMethods::RequestConsumeBundleProduct(const ProductData& product) {
    return CompleteBundle(Requests->ConsumeBundleProduct(product.ToCommerceProduct()));
}

// Stores what the answer brought before converting its awards, so whoever waits on the promise
// sees the items only after StorePossessions has run.
CommerceMethods::AwardsPromise CommerceMethods::CompleteBundle(const CommerceRequests::BundlePromise& request) {
    return request.Then(this, [this](const auto& answer) {
        StorePossessions(*answer);
        return CreateAwardedItems(answer->awardedProducts);
    });
}

std::vector<AwardedItemData>
CommerceMethods::CreateAwardedItems(const OptionalList<TessaroConnector::ItemWithProduct>& awardedProducts) {
    return RecordsOf<AwardedItemData>(awardedProducts);
}

// Collects the ids of the currencies that buying the product may change, each once and in order of
// discovery. With prices of 50 in currency 3 and 0 in currency 4, plus wallet data of 100 in
// currency 3, the result is {3}: the zero amount is skipped and the repeat is dropped.
std::vector<int> CommerceMethods::GetAllCurrencyIdsFromProduct(const ProductData& product) const {
    std::vector<int> currencyIds;
    const auto add = [&currencyIds](const std::optional<PriceData>& price) {
        if (price && price->Amount() != 0 && !Lists::Contains(currencyIds, static_cast<int>(price->CurrencyId()))) {
            currencyIds.push_back(static_cast<int>(price->CurrencyId()));
        }
    };

    std::ranges::for_each(product.Prices(), add);
    // A bundle with data counts the wallet data of the products it awards, not its own. Other
    // products, and bundles without data, count their own.
    if (product.Type() == ProductType::Bundle && product.HasBundleData()) {
        for (const BundleEntryData& entry : product.BundleData()->Entries()) {
            // An entry without a name, or one whose product is not in the stored catalogue, adds
            // no currency.
            if (const auto award =
                    entry.ProductName() ? _commerceData->GetProduct(*entry.ProductName()) : std::nullopt) {
                add(award->WalletData());
            }
        }
    } else {
        add(product.WalletData());
    }
    // Removed last, so it makes no difference whether a price or an award brought this id in. A
    // product priced only in it, with no other wallet data, yields an empty list.
    std::erase(currencyIds, static_cast<int>(CurrencyId::IAP));
    return currencyIds;
}

OptionalText CommerceMethods::TryGetCampaignKey(const TessaroConnector::CommerceProduct& product) const {
    // Kept in a local because the offer found below points into this catalogue; the key is copied
    // out before the local goes away. No catalogue, no offer and an offer without a key all give
    // an empty result.
    const auto catalogue = _commerceData->Get();
    const OfferData* offer = catalogue ? catalogue->GetOfferForProduct(product) : nullptr;
    return offer ? offer->CampaignKey() : std::nullopt;
}

// Resolves to the product as passed in, not to anything from the answer; the new state goes
// through StorePossessions.
Promise<ProductData> CommerceMethods::RequestConsumeProduct(const ProductData& product, int numberOfProducts,
                                                            int currency) {
    return Requests->ConsumeProduct(product.ToCommerceProduct(), numberOfProducts, currency)
        .Then(this, [this, product](const auto& answer) {
            StorePossessions(*answer);
            return product;
        });
}

Promise<std::vector<ConsumeProductResult>>
CommerceMethods::RequestConsumeProductBatch(const std::vector<ConsumeProductParams>& productsToConsume) {
    return Requests->ConsumeProductBatch(productsToConsume).Then(this, [this, productsToConsume](const auto& answer) {
        StorePossessions(*answer);
        std::vector<ConsumeProductResult> results;
        for (const ConsumeProductParams& entry : productsToConsume) {
            // The answer lists only failures, by product name. For products A and B with B listed,
            // A succeeds and B does not; without a list, all succeed. Entries that share a name
            // share the outcome. Results keep the order of the input.
            const bool failed = Lists::Contains(OrEmpty(answer->unsuccessfulCommerceRequests), entry.Product.Name());
            results.push_back({.Product = entry.Product, .Success = !failed});
        }
        return results;
    });
}

Promise<std::shared_ptr<WalletData>> CommerceMethods::RequestGetBalance(CurrencyId currencyId) {
    const auto wallet = GetPersistedWalletData(currencyId);
    if (!wallet) {
        // Without a stored wallet there is no local amount to send, so the promise is rejected
        // before any request goes out.
        return Promise<std::shared_ptr<WalletData>>::Rejected(
            std::invalid_argument(fmt::format("Wallet for currency {0} not found!", static_cast<int>(currencyId))));
    }
    return Requests->GetBalance(currencyId, WrapCast<int>(wallet->GetAmount()))
        .Then(this, [this, wallet](const auto& answer) {
            // The update has to come before the read below, so that the returned wallet and the
            // event reflect the answer.
            UpdateLocalWalletData(*answer);
            std::shared_ptr<WalletData> stored = wallet->GetOrCreateNew();
            _onWalletBalanceFetched.Raise(CurrencyId{stored->Currency});
            return stored;
        });
}

// Sends one request per stored wallet rather than one for all, so each answer updates its wallet
// and raises the balance event on its own.
CommerceMethods::WalletsPromise CommerceMethods::RequestGetAllBalances() {
    std::vector<Promise<std::shared_ptr<WalletData>>> balances;
    for (const auto& wallet : _walletDatas) {
        balances.push_back(RequestGetBalance(wallet->GetCurrencyId()));
    }
    return Promise<std::shared_ptr<WalletData>>::All(balances);
}

AnswerPromise<TessaroConnector::ExchangeRate>
CommerceMethods::RequestGetExchangeRate(std::string purchaseCurrencyCode) {
    return Requests->GetExchangeRate(std::move(purchaseCurrencyCode));
}

AnswerPromise<CommerceWallet> CommerceMethods::RequestSyncWallets(std::int64_t sourceUserId) {
    return Requests->SyncWallets(sourceUserId);
}

Promise<std::shared_ptr<FernholdApi::PurchaseHistoryData>> CommerceMethods::RequestGetPurchaseHistory() {
    // This rejection returns before the handlers below are attached, so it is not logged here,
    // whereas a failed request is.
    if (!_purchaseHistoryData) {
        return Promise<std::shared_ptr<FernholdApi::PurchaseHistoryData>>::Rejected(
            std::logic_error("CommerceMethods has no purchase history asset"));
    }
    return Requests->GetPurchaseHistory()
        .Then(this,
              [this](const auto& answer) {
                  // The caller gets the stored history after the update, not a separate conversion
                  // of the answer.
                  _purchaseHistoryData->Set(*answer);
                  return _purchaseHistoryData->Get();
              })
        .Catch([](const std::exception& failure) {
            FernholdApi::Utils::LogError(Tag, FernholdApi::Utils::FullText(failure));
        });
}

} // namespace Bramblewick::FernholdApi
