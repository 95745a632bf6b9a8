#include "economy/commerce/wire/Catalogue.h"

#include "economy/commerce/records/ProductType.h"
#include "engine/core/Lists.h"
#include "net/connector/cache/TessaroCache.h"

namespace Bramblewick::TessaroConnector {

using FernholdApi::OrEmpty;
using FernholdApi::ProductType;

void CommercePrice::Describe(Fields<CommercePrice>& fields) {
    fields.Add("currency", &CommercePrice::currency).Add("amount", &CommercePrice::amount);
}

void CommerceBundleConfigEntry::Describe(Fields<CommerceBundleConfigEntry>& fields) {
    fields.Add("productName", &CommerceBundleConfigEntry::productName)
        .Add("amount", &CommerceBundleConfigEntry::amount);
}

void CommerceBundleConfig::Describe(Fields<CommerceBundleConfig>& fields) {
    fields.Add("numberOfEntriesToPick", &CommerceBundleConfig::numberOfEntriesToPick)
        .Add("allowDuplicates", &CommerceBundleConfig::allowDuplicates)
        .Add("bundleEntries", &CommerceBundleConfig::bundleEntries)
        .SingleOrList();
}

void BundleEntry::Describe(Fields<BundleEntry>& fields) {
    fields.Add("productName", &BundleEntry::productName)
        .Add("weight", &BundleEntry::weight)
        .Add("amount", &BundleEntry::amount);
}

void BundleConfig::Describe(Fields<BundleConfig>& fields) {
    fields.Add("bundleEntries", &BundleConfig::bundleEntries)
        .Add("numberOfEntriesToPick", &BundleConfig::numberOfEntriesToPick)
        .Add("allowDuplicates", &BundleConfig::allowDuplicates);
}

void CommerceProduct::Describe(Fields<CommerceProduct>& fields) {
    fields.Inherit<Response>()
        .Add("productId", &CommerceProduct::productId)
        .Add("applicationId", &CommerceProduct::applicationId)
        .Add("type", &CommerceProduct::type)
        .Add("prices", &CommerceProduct::prices)
        .SingleOrList()
        .Add("sellPrices", &CommerceProduct::sellPrices)
        .SingleOrList()
        .Add("name", &CommerceProduct::name)
        .Add("foreignId", &CommerceProduct::foreignId)
        .Add("walletAmount", &CommerceProduct::walletAmount)
        .Add("config", &CommerceProduct::config)
        .Add("bundleConfig", &CommerceProduct::bundleConfig);
}

bool CommerceProduct::IsOneTimePurchase() const {
    return ProductType{type} == ProductType::OneTime;
}

bool CommerceProduct::IsSubscription() const {
    return ProductType{type} == ProductType::Subscription;
}

OptionalText CampaignNameOf(const OptionalText& campaignKey) {
    if (!FernholdApi::HasText(campaignKey)) {
        return std::nullopt;
    }
    return campaignKey->substr(0, campaignKey->find(':'));
}

void CommerceProductOffer::Describe(Fields<CommerceProductOffer>& fields) {
    fields.Add("campaignKey", &CommerceProductOffer::campaignKey)
        .Add("productNames", &CommerceProductOffer::productNames)
        .SingleOrList()
        .Add("availableItems", &CommerceProductOffer::availableItems)
        .Add("offerEnds", &CommerceProductOffer::offerEnds)
        .Add("limitedSupply", &CommerceProductOffer::limitedSupply)
        .Add("config", &CommerceProductOffer::config);
}

std::string CommerceProductOffer::GetCampaignKeyNoVersion() const {
    const std::string& key = campaignKey.value();
    return CampaignNameOf(key).value_or("");
}

bool CommerceProductOffer::HasOfferForProduct(const CommerceProduct& product) const {
    return Lists::Contains(OrEmpty(productNames), product.name);
}

std::string CommerceProductOffer::ToString() const {
    return fmt::format("[CommerceProductOffer: campaignKey={0}, productNames={1}, availableItems={2}, offerEnds={3}, "
                       "limitedSupply={4}]",
                       campaignKey.value_or(""), productNames ? "std::vector<std::string>" : "", availableItems,
                       offerEnds, limitedSupply);
}

void CommerceAward::Describe(Fields<CommerceAward>& fields) {
    fields.Add("awardId", &CommerceAward::awardId)
        .Add("awardPrice", &CommerceAward::awardPrice)
        .Add("name", &CommerceAward::name);
}

void CommerceSubscription::Describe(Fields<CommerceSubscription>& fields) {
    fields.Inherit<Response>()
        .Add("applicationId", &CommerceSubscription::applicationId)
        .Add("product", &CommerceSubscription::product)
        .Add("active", &CommerceSubscription::active)
        .Add("autoRenewing", &CommerceSubscription::autoRenewing)
        .Add("expiresInUtc", &CommerceSubscription::expiresInUtc)
        .Add("paymentPending", &CommerceSubscription::paymentPending);
}

void CommerceDetails::Describe(Fields<CommerceDetails>& fields) {
    fields.Inherit<CachedResponse>()
        .Add("products", &CommerceDetails::products)
        .SingleOrList()
        .Add("awards", &CommerceDetails::awards)
        .SingleOrList()
        .Add("offers", &CommerceDetails::offers)
        .SingleOrList()
        .Add("subscriptions", &CommerceDetails::subscriptions)
        .SingleOrList();
}

const CommerceProduct* CommerceDetails::GetProduct(std::string_view name) const {
    return Lists::FindIf(OrEmpty(products), [&](const CommerceProduct& product) {
        return product.name == name || product.foreignId == name;
    });
}

bool CommerceDetails::HasTimeLimitedOffer() const {
    return std::ranges::any_of(OrEmpty(offers), &CommerceProductOffer::HasEndDate);
}

bool CommerceDetails::HasOfferForProduct(std::string_view name) const {
    return std::ranges::any_of(OrEmpty(offers), [&](const CommerceProductOffer& offer) {
        return Lists::Contains(OrEmpty(offer.productNames), name);
    });
}

const CommerceProductOffer* CommerceDetails::GetOfferForProduct(const CommerceProduct& product) const {
    return Lists::FindIf(OrEmpty(offers),
                         [&](const CommerceProductOffer& offer) { return offer.HasOfferForProduct(product); });
}

const CommerceProductOffer* CommerceDetails::GetOfferWithCampainKey(std::string_view campaignKey) const {
    return Lists::FindIf(OrEmpty(offers),
                         [&](const CommerceProductOffer& offer) { return offer.campaignKey == campaignKey; });
}

bool CommerceDetails::HasBundleForProduct(const CommerceProduct& product) const {
    const auto namesProduct = [&](const CommerceBundleConfigEntry& entry) { return entry.productName == product.name; };
    return std::ranges::any_of(OrEmpty(products), [&](const CommerceProduct& bundle) {
        return bundle.IsBundle() && std::ranges::any_of(OrEmpty(bundle.bundleConfig->bundleEntries), namesProduct);
    });
}

std::optional<DateTime> CommerceDetails::GetFurthestOfferEndDate() const {
    std::optional<DateTime> furthest;
    for (const CommerceProductOffer& offer : OrEmpty(offers)) {
        if (offer.HasEndDate() && (!furthest || offer.GetEndDate() > *furthest)) {
            furthest = offer.GetEndDate();
        }
    }
    return furthest;
}

void CommerceListProductsResponse::Describe(Fields<CommerceListProductsResponse>& fields) {
    fields.Inherit<CachedResponse>()
        .Add("groupName", &CommerceListProductsResponse::groupName)
        .Add("products", &CommerceListProductsResponse::products)
        .SingleOrList();
}

void CommerceListOfferProductsResponse::Describe(Fields<CommerceListOfferProductsResponse>& fields) {
    fields.Inherit<CachedResponse>().Add("offers", &CommerceListOfferProductsResponse::offers).SingleOrList();
}

void CommerceListSubscriptionsResponse::Describe(Fields<CommerceListSubscriptionsResponse>& fields) {
    fields.Inherit<CachedResponse>()
        .Add("subscriptions", &CommerceListSubscriptionsResponse::subscriptions)
        .SingleOrList();
}

void CachableCommerceDetails::Describe(Fields<CachableCommerceDetails>& fields) {
    fields.Inherit<CachedResponse>()
        .Add("products", &CachableCommerceDetails::products)
        .Add("offers", &CachableCommerceDetails::offers)
        .Add("subscriptions", &CachableCommerceDetails::subscriptions);
}

void CachableCommerceDetails::ExtraCache(TessaroCache& cache) {
    products = cache.DoCache(products);
}

CommerceDetails CachableCommerceDetails::ToCommerceDetails() const {
    CommerceDetails details;
    details.products = products ? products->products : std::nullopt;
    details.offers = offers ? offers->offers : std::nullopt;
    details.subscriptions = subscriptions ? subscriptions->subscriptions : std::nullopt;
    return details;
}

} // namespace Bramblewick::TessaroConnector
