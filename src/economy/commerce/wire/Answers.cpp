#include "economy/commerce/wire/Answers.h"

namespace Bramblewick::TessaroConnector {

void CommerceWalletsResponse::Describe(Fields<CommerceWalletsResponse>& fields) {
    fields.Inherit<CachedResponse>().Add("wallet", &CommerceWalletsResponse::wallet);
}

void ItemWithProduct::Describe(Fields<ItemWithProduct>& fields) {
    fields.Add("product", &ItemWithProduct::product)
        .Add("count", &ItemWithProduct::count)
        .Add("parent", &ItemWithProduct::parent);
}

void WalletAndInventoryUpdateResponse::Describe(Fields<WalletAndInventoryUpdateResponse>& fields) {
    fields.Inherit<Response>()
        .Add("newInventory", &WalletAndInventoryUpdateResponse::newInventory)
        .SingleOrList()
        .Add("newBalances", &WalletAndInventoryUpdateResponse::newBalances)
        .SingleOrList();
}

void CommerceConsumeBundleResponse::Describe(Fields<CommerceConsumeBundleResponse>& fields) {
    fields.Inherit<WalletAndInventoryUpdateResponse>()
        .Add("awardedProducts", &CommerceConsumeBundleResponse::awardedProducts)
        .SingleOrList();
}

void CommerceConsumeProductBatchResponse::Describe(Fields<CommerceConsumeProductBatchResponse>& fields) {
    fields.Inherit<WalletAndInventoryUpdateResponse>()
        .Add("unsuccessfulCommerceRequests", &CommerceConsumeProductBatchResponse::unsuccessfulCommerceRequests)
        .SingleOrList();
}

void Purchase2Response::Describe(Fields<Purchase2Response>& fields) {
    fields.Inherit<Response>()
        .Add("user", &Purchase2Response::user)
        .Add("wallets", &Purchase2Response::wallets)
        .SingleOrList();
}

void GetMultipleBalancesResponse::Describe(Fields<GetMultipleBalancesResponse>& fields) {
    fields.Inherit<Response>().Add("wallet", &GetMultipleBalancesResponse::wallet).SingleOrList();
}

void ExchangeRate::Describe(Fields<ExchangeRate>& fields) {
    fields.Inherit<Response>().Add("rate", &ExchangeRate::rate);
}

void StartPayoutResponse::Describe(Fields<StartPayoutResponse>& fields) {
    fields.Inherit<Response>()
        .Add("transactionId", &StartPayoutResponse::transactionId)
        .Add("endUserUrl", &StartPayoutResponse::endUserUrl)
        .Add("result", &StartPayoutResponse::result);
}

void PurchaseData::Describe(Fields<PurchaseData>& fields) {
    fields.Add("productName", &PurchaseData::_productName)
        .Add("noOfProductPurchases", &PurchaseData::_noOfProductPurchases);
}

void PurchaseHistory::Describe(Fields<PurchaseHistory>& fields) {
    fields.Add("organicUser", &PurchaseHistory::_organicUser)
        .Add("historicUserPurchases", &PurchaseHistory::_historicUserPurchases)
        .SingleOrList();
}

} // namespace Bramblewick::TessaroConnector
