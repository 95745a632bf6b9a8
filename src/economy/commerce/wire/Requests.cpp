/*
 * Maps the members of the commerce and payout requests to the keys under which they travel. A
 * request's table first takes in the fields of its bases through Inherit and then adds its own.
 * PurchaseOrder has no envelope, because the two purchase requests take in its table beside their
 * own envelope. The keys are the contract with the server: a member can be renamed here, but its
 * string has to stay.
 */
#include "economy/commerce/wire/Requests.h"

namespace Bramblewick::TessaroConnector {

void RequestCommerceDetails::Describe(Fields<RequestCommerceDetails>& fields) {
    fields.Inherit<RequestEnvelope>().Add("currency", &RequestCommerceDetails::currency);
}

// The cache entry is itself a described request, so its fields nest under the one key and do not
// mix with these.
void RequestCacheableCommerceDetails::Describe(Fields<RequestCacheableCommerceDetails>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("currency", &RequestCacheableCommerceDetails::currency)
        .Add("productListGroupName", &RequestCacheableCommerceDetails::productListGroupName)
        .Add("productListCacheEntry", &RequestCacheableCommerceDetails::productListCacheEntry);
}

// Takes in CacheableEnvelope, not RequestEnvelope, to match the CacheableRequest that the struct
// derives from.
void RequestCacheableListProducts::Describe(Fields<RequestCacheableListProducts>& fields) {
    fields.Inherit<CacheableEnvelope>().Add("productListGroupName",
                                            &RequestCacheableListProducts::productListGroupName);
}

void RequestGetBalance::Describe(Fields<RequestGetBalance>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("currency", &RequestGetBalance::currency)
        .Add("localAmount", &RequestGetBalance::localAmount);
}

// SingleOrList qualifies the field added just before it, so it has to stay directly behind
// "currencies".
void RequestGetMultipleBalances::Describe(Fields<RequestGetMultipleBalances>& fields) {
    fields.Inherit<RequestEnvelope>().Add("currencies", &RequestGetMultipleBalances::currencies).SingleOrList();
}

void RequestExchangeRate::Describe(Fields<RequestExchangeRate>& fields) {
    fields.Inherit<RequestEnvelope>().Add("purchaseCurrency", &RequestExchangeRate::purchaseCurrency);
}

void RequestConsumeProduct::Describe(Fields<RequestConsumeProduct>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("productName", &RequestConsumeProduct::productName)
        .Add("numberOfProducts", &RequestConsumeProduct::numberOfProducts)
        .Add("currency", &RequestConsumeProduct::currency);
}

// The elements go by the table of RequestConsumeProduct, which includes the envelope, so a field
// added there changes the batch entries too.
void RequestConsumeProductBatch::Describe(Fields<RequestConsumeProductBatch>& fields) {
    fields.Inherit<RequestEnvelope>().Add("commerceRequests", &RequestConsumeProductBatch::commerceRequests);
}

void RequestConsumeBundleProduct::Describe(Fields<RequestConsumeBundleProduct>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("productName", &RequestConsumeBundleProduct::productName)
        .Add("productBlacklist", &RequestConsumeBundleProduct::productBlacklist);
}

// A field added here reaches both purchase requests. SingleOrList belongs to "currencies" alone;
// putting another Add between the two would move it to the wrong field.
void PurchaseOrder::Describe(Fields<PurchaseOrder>& fields) {
    fields.Add("product", &PurchaseOrder::product)
        .Add("currency", &PurchaseOrder::currency)
        .Add("currencyMultiplier", &PurchaseOrder::currencyMultiplier)
        .Add("currencies", &PurchaseOrder::currencies)
        .SingleOrList()
        .Add("purchaseCurrency", &PurchaseOrder::purchaseCurrency)
        .Add("purchasePrice", &PurchaseOrder::purchasePrice)
        .Add("level", &PurchaseOrder::level)
        .Add("purchaseIntent", &PurchaseOrder::purchaseIntent)
        .Add("campaignKey", &PurchaseOrder::campaignKey)
        .Add("numberOfProducts", &PurchaseOrder::numberOfProducts);
}

// The envelope and the order are separate bases, so both have to be inherited here; leaving one
// out would drop its fields from the request.
void RequestPurchaseAndConsumeBundleProduct::Describe(Fields<RequestPurchaseAndConsumeBundleProduct>& fields) {
    fields.Inherit<RequestEnvelope>().Inherit<PurchaseOrder>().Add(
        "productBlacklist", &RequestPurchaseAndConsumeBundleProduct::productBlacklist);
}

void RequestPurchase2::Describe(Fields<RequestPurchase2>& fields) {
    fields.Inherit<RequestEnvelope>().Inherit<PurchaseOrder>().Add(
        "subscriptionShouldOverwriteUserId", &RequestPurchase2::subscriptionShouldOverwriteUserId);
}

// The key has no leading underscore, unlike the member, so it can't be derived from the member's
// name.
void SyncWalletsRequest::Describe(Fields<SyncWalletsRequest>& fields) {
    fields.Inherit<RequestEnvelope>().Add("syncSourceUserId", &SyncWalletsRequest::_syncSourceUserId);
}

void RequestStartFullPayout::Describe(Fields<RequestStartFullPayout>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("firstName", &RequestStartFullPayout::firstName)
        .Add("lastName", &RequestStartFullPayout::lastName)
        .Add("xvCountry", &RequestStartFullPayout::xvCountry)
        .Add("urlScheme", &RequestStartFullPayout::urlScheme);
}

} // namespace Bramblewick::TessaroConnector
