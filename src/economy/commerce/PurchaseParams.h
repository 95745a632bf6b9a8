#pragma once

#include "economy/commerce/records/ProductData.h"
#include "engine/core/Decimal.h"
#include "net/connector/records/TrackVars.h"

namespace Bramblewick::FernholdApi {

struct RequestPurchaseProduct2Params {
    ProductData Product;
    /// The currency paid with.
    FernholdConfig::CurrencyId CurrencyId{};
    /// The code of the currency of `PurchasePrice`.
    OptionalText PurchaseCurrency;
    Decimal PurchasePrice;
    /// No request carries it.
    OptionalText PurchaseIntent;
    /// A purchase replaces it by the key of the stored offer for the product, or by none.
    OptionalText CampaignKey;
    int AmountToPurchase = 1;
    float CurrencyMultiplier = 1;
    bool SubscriptionShouldOverwriteUserId = false;
    int Level = 0;
    /// Products that a bundle must not award.
    OptionalList<std::string> ProductBlacklist;
    std::optional<TessaroConnector::TrackVars> TrackVars;
};

struct ConsumeProductParams {
    ProductData Product;
    int Amount = 0;
    int CurrencyId = 0;
};

struct ConsumeProductResult {
    ProductData Product;
    bool Success = false;
};

} // namespace Bramblewick::FernholdApi
