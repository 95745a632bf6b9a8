#pragma once

#include "backend/core/records/Possessions.h"
#include "backend/core/records/User.h"
#include "economy/commerce/wire/Catalogue.h"

namespace Bramblewick::TessaroConnector {

using FernholdApi::CommerceWallet;

struct CommerceWalletsResponse : Cached<CommerceWalletsResponse> {
    static constexpr const char* ClassName = "CommerceWalletsResponse";

    OptionalList<CommerceWallet> wallet;

    std::string CacheIdentifier() const override { return ClassName; }

    static void Describe(Fields<CommerceWalletsResponse>& fields);
};

/// One award of a bundle.
struct ItemWithProduct {
    std::optional<CommerceProduct> product;
    int count = 0;
    std::optional<CommerceProduct> parent;

    static void Describe(Fields<ItemWithProduct>& fields);
};

struct WalletAndInventoryUpdateResponse : Response {
    /// The user's whole inventory.
    OptionalList<Item> newInventory;
    OptionalList<CommerceWallet> newBalances;

    static void Describe(Fields<WalletAndInventoryUpdateResponse>& fields);
};

struct CommerceConsumeBundleResponse : WalletAndInventoryUpdateResponse {
    OptionalList<ItemWithProduct> awardedProducts;

    static void Describe(Fields<CommerceConsumeBundleResponse>& fields);
};

struct CommerceConsumeProductBatchResponse : WalletAndInventoryUpdateResponse {
    /// The names of the products that could not be consumed.
    OptionalList<std::string> unsuccessfulCommerceRequests;

    static void Describe(Fields<CommerceConsumeProductBatchResponse>& fields);
};

struct Purchase2Response : Response {
    std::optional<FernholdApi::SessionUser> user;
    OptionalList<CommerceWallet> wallets;

    static void Describe(Fields<Purchase2Response>& fields);
};

struct GetMultipleBalancesResponse : Response {
    OptionalList<CommerceWallet> wallet;

    static void Describe(Fields<GetMultipleBalancesResponse>& fields);
};

struct ExchangeRate : Response {
    float rate = 0;

    static void Describe(Fields<ExchangeRate>& fields);
};

struct StartPayoutResponse : Response {
    OptionalText transactionId;
    OptionalText endUserUrl;
    OptionalText result;

    static void Describe(Fields<StartPayoutResponse>& fields);
};

class PurchaseData {
public:
    static void Describe(Fields<PurchaseData>& fields);

    const OptionalText& ProductName() const { return _productName; }
    int NumProductPurchases() const { return _noOfProductPurchases; }

private:
    OptionalText _productName;
    int _noOfProductPurchases = 0;
};

/// Unlike other answers it never carries a status.
class PurchaseHistory : public Response {
public:
    static void Describe(Fields<PurchaseHistory>& fields);

    bool IsOrganicUser() const { return _organicUser; }
    const OptionalList<PurchaseData>& HistoricPurchases() const { return _historicUserPurchases; }
    bool HasHistoricPurchases() const { return _historicUserPurchases && !_historicUserPurchases->empty(); }

private:
    bool _organicUser = false;
    OptionalList<PurchaseData> _historicUserPurchases;
};

} // namespace Bramblewick::TessaroConnector
