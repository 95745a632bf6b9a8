#pragma once

#include "backend/core/records/Wire.h"
#include "engine/core/DateTime.h"
#include "engine/data/Serialize.h"
#include "net/connector/cache/CachedResponse.h"

namespace Bramblewick::TessaroConnector {

using FernholdApi::OptionalList;

struct CommercePrice {
    /// A `FernholdConfig::CurrencyId`.
    int currency = 0;
    std::int64_t amount = 0;

    static void Describe(Fields<CommercePrice>& fields);
};

struct CommerceBundleConfigEntry {
    OptionalText productName;
    /// How many one pick awards.
    int amount = 0;

    static void Describe(Fields<CommerceBundleConfigEntry>& fields);
};

struct CommerceBundleConfig {
    int numberOfEntriesToPick = 0;
    bool allowDuplicates = false;
    OptionalList<CommerceBundleConfigEntry> bundleEntries;

    static void Describe(Fields<CommerceBundleConfig>& fields);
};

struct BundleEntry {
    OptionalText productName;
    int weight = 0;
    int amount = 0;

    static void Describe(Fields<BundleEntry>& fields);
};

/// A bundle with the weights of its entries.
struct BundleConfig {
    OptionalList<BundleEntry> bundleEntries;
    int numberOfEntriesToPick = 0;
    bool allowDuplicates = false;

    bool HasEntries() const { return bundleEntries && !bundleEntries->empty(); }

    static void Describe(Fields<BundleConfig>& fields);
};

struct CommerceProduct : Response {
    std::int64_t productId = 0;
    int applicationId = 0;
    /// A `FernholdApi::ProductType`.
    int type = 0;
    /// What one costs, and what consuming one for currency pays.
    OptionalList<CommercePrice> prices;
    OptionalList<CommercePrice> sellPrices;
    OptionalText name;
    /// A second name, which look-ups match too.
    OptionalText foreignId;
    /// What buying one adds to a wallet.
    std::optional<CommercePrice> walletAmount;
    /// JSON text.
    OptionalText config;
    std::optional<CommerceBundleConfig> bundleConfig;

    bool IsBundle() const { return bundleConfig.has_value(); }
    bool HasAmount() const { return walletAmount.has_value(); }
    /// Throws unless `HasAmount`.
    std::int64_t Amount() const { return walletAmount.value().amount; }
    bool HasForeignId() const { return FernholdApi::HasText(foreignId); }
    bool HasConfig() const { return FernholdApi::HasText(config); }
    bool IsOneTimePurchase() const;
    bool IsSubscription() const;

    /// Throws unless `HasConfig`, and for JSON of another shape.
    template <class T>
    T GetConfig() const {
        return FromJson<T>(config.value());
    }

    static void Describe(Fields<CommerceProduct>& fields);
};

/// The part of a campaign key before its first colon; none for an absent or empty key.
OptionalText CampaignNameOf(const OptionalText& campaignKey);

struct CommerceProductOffer {
    static constexpr int Unlimited = -1;

    /// "name:version".
    OptionalText campaignKey;
    OptionalList<std::string> productNames;
    int availableItems = 0;
    /// Milliseconds since 1970, UTC, or `Unlimited`.
    std::int64_t offerEnds = 0;
    int limitedSupply = 0;
    OptionalText config;

    OptionalText CampaignName() const { return CampaignNameOf(campaignKey); }
    /// Throws without a key.
    std::string GetCampaignKeyNoVersion() const;
    bool HasEndDate() const { return offerEnds != Unlimited; }
    bool HasLimitedSupply() const { return limitedSupply != Unlimited; }
    bool HasAvailableItems() const { return availableItems > 0; }
    bool HasOfferForProduct(const CommerceProduct& product) const;
    /// In local time.
    DateTime GetEndDate() const { return DateTime::FromUnixMilliseconds(offerEnds).ToLocal(); }
    std::string ToString() const;

    static void Describe(Fields<CommerceProductOffer>& fields);
};

struct CommerceAward {
    OptionalText awardId;
    std::optional<CommercePrice> awardPrice;
    OptionalText name;

    static void Describe(Fields<CommerceAward>& fields);
};

struct CommerceSubscription : Response {
    int applicationId = 0;
    std::optional<CommerceProduct> product;
    bool active = false;
    bool autoRenewing = false;
    std::int64_t expiresInUtc = 0;
    bool paymentPending = false;

    static void Describe(Fields<CommerceSubscription>& fields);
};

/// The server's catalogue. The queries take an absent list as empty, and give the first match or null.
struct CommerceDetails : Cached<CommerceDetails> {
    static constexpr const char* ClassName = "CommerceDetails";

    OptionalList<CommerceProduct> products;
    OptionalList<CommerceAward> awards;
    OptionalList<CommerceProductOffer> offers;
    OptionalList<CommerceSubscription> subscriptions;

    std::string CacheIdentifier() const override { return "commerceDetails"; }

    /// By name or foreign id.
    const CommerceProduct* GetProduct(std::string_view name) const;
    bool HasProducts() const { return products && !products->empty(); }
    bool HasOffers() const { return offers && !offers->empty(); }
    bool HasTimeLimitedOffer() const;
    bool HasOfferForProduct(std::string_view name) const;
    bool HasOfferForProduct(const CommerceProduct& product) const { return GetOfferForProduct(product) != nullptr; }
    const CommerceProductOffer* GetOfferForProduct(const CommerceProduct& product) const;
    const CommerceProductOffer* GetOfferWithCampainKey(std::string_view campaignKey) const;
    /// Whether some bundle can award the product.
    bool HasBundleForProduct(const CommerceProduct& product) const;
    /// None when no offer ends.
    std::optional<DateTime> GetFurthestOfferEndDate() const;

    static void Describe(Fields<CommerceDetails>& fields);
};

struct CommerceListProductsResponse : Cached<CommerceListProductsResponse> {
    static constexpr const char* ClassName = "CommerceListProductsResponse";

    OptionalText groupName;
    OptionalList<CommerceProduct> products;

    std::string CacheIdentifier() const override { return groupName.value_or(""); }

    static void Describe(Fields<CommerceListProductsResponse>& fields);
};

struct CommerceListOfferProductsResponse : Cached<CommerceListOfferProductsResponse> {
    static constexpr const char* ClassName = "CommerceListOfferProductsResponse";

    OptionalList<CommerceProductOffer> offers;

    std::string CacheIdentifier() const override { return "commerceOfferProductsResponse"; }

    static void Describe(Fields<CommerceListOfferProductsResponse>& fields);
};

struct CommerceListSubscriptionsResponse : Cached<CommerceListSubscriptionsResponse> {
    static constexpr const char* ClassName = "CommerceListSubscriptionsResponse";

    OptionalList<CommerceSubscription> subscriptions;

    std::string CacheIdentifier() const override { return "commerceSubscriptionResponse"; }

    static void Describe(Fields<CommerceListSubscriptionsResponse>& fields);
};

/// The catalogue in three parts, of which the product list is a cache entry of its own.
struct CachableCommerceDetails : Cached<CachableCommerceDetails> {
    static constexpr const char* ClassName = "CachableCommerceDetails";

    std::shared_ptr<CommerceListProductsResponse> products;
    std::shared_ptr<CommerceListOfferProductsResponse> offers;
    std::shared_ptr<CommerceListSubscriptionsResponse> subscriptions;

    std::string CacheIdentifier() const override { return "cachableCommerceDetails"; }
    void ExtraCache(TessaroCache& cache) override;
    /// It has no awards.
    CommerceDetails ToCommerceDetails() const;

    static void Describe(Fields<CachableCommerceDetails>& fields);
};

} // namespace Bramblewick::TessaroConnector
