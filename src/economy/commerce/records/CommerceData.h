#pragma once

#include "backend/core/persisted/PersistedData.h"
#include "economy/commerce/records/ProductData.h"

namespace Bramblewick::FernholdApi {

class OfferData {
public:
    static void Describe(Fields<OfferData>& fields);

    OfferData() = default;
    explicit OfferData(const TessaroConnector::CommerceProductOffer& commerceProductOffer);

    const OptionalText& CampaignKey() const { return _campaignKey; }
    OptionalText CampaignName() const { return TessaroConnector::CampaignNameOf(_campaignKey); }
    const std::vector<std::string>& ProductNames() const { return _productNames; }
    int AvailableItems() const { return _availableItems; }
    /// Milliseconds since 1970, UTC.
    std::int64_t OfferEnds() const { return _offerEnds; }
    const OptionalText& Config() const { return _config; }
    /// Unlike on the wire record, 0 means no end too.
    bool HasEndDate() const { return _offerEnds > 0; }
    /// In local time.
    DateTime GetEndDate() const { return DateTime::FromUnixMilliseconds(_offerEnds).ToLocal(); }

private:
    OptionalText _campaignKey;
    std::vector<std::string> _productNames;
    int _availableItems = 0;
    std::int64_t _offerEnds = 0;
    int _limitedSupply = 0;
    OptionalText _config;
};

class AwardData {
public:
    static void Describe(Fields<AwardData>& fields);

    AwardData() = default;
    explicit AwardData(const TessaroConnector::CommerceAward& commerceAward);

private:
    OptionalText _awardId;
    std::optional<PriceData> _awardPrice;
    OptionalText _name;
};

class SubscriptionData {
public:
    static void Describe(Fields<SubscriptionData>& fields);

    SubscriptionData() = default;
    explicit SubscriptionData(const TessaroConnector::CommerceSubscription& subscription);

    int ApplicationId() const { return _applicationId; }
    const std::optional<ProductData>& Product() const { return _product; }
    bool Active() const { return _active; }
    bool AutoRenewing() const { return _autoRenewing; }
    std::int64_t ExpiresInUtc() const { return _expiresInUtc; }
    bool PaymentPending() const { return _paymentPending; }

private:
    int _applicationId = 0;
    std::optional<ProductData> _product;
    bool _active = false;
    bool _autoRenewing = false;
    std::int64_t _expiresInUtc = 0;
    bool _paymentPending = false;
};

/// The stored copy of the server's catalogue. A look-up gives the first match or null, valid until the next `Set`.
class CommerceData {
public:
    static void Describe(Fields<CommerceData>& fields);

    /// Replaces the lists that the answer has, even by empty ones, and keeps the others.
    void Set(const TessaroConnector::CommerceDetails& commerceDetails);

    const std::vector<ProductData>& Products() const { return _products; }
    const std::vector<OfferData>& Offers() const { return _offers; }
    const std::vector<SubscriptionData>& Subscriptions() const { return _subscriptions; }
    bool HasProducts() const { return !_products.empty(); }
    /// By name or foreign id.
    const ProductData* GetProduct(std::string_view name) const;
    bool HasOfferForProduct(std::string_view productName) const { return FindOffer(productName) != nullptr; }
    const OfferData* GetOfferForProduct(const TessaroConnector::CommerceProduct& product) const;

private:
    const OfferData* FindOffer(std::string_view productName) const;

    std::vector<ProductData> _products;
    std::vector<AwardData> _awards;
    std::vector<OfferData> _offers;
    std::vector<SubscriptionData> _subscriptions;
};

/// While nothing is stored it reads as an empty catalogue.
class CommercePersistedData : public FernholdPersistedData<CommerceData> {
public:
    using FernholdPersistedData::Set;
    void Set(const TessaroConnector::CommerceDetails& commerceDetails);

    std::vector<ProductData> GetProducts() { return GetOrCreateNew()->Products(); }
    std::vector<OfferData> GetOffers() { return GetOrCreateNew()->Offers(); }
    std::vector<SubscriptionData> GetSubscriptions() { return GetOrCreateNew()->Subscriptions(); }
    bool HasProducts() { return GetOrCreateNew()->HasProducts(); }
    std::optional<ProductData> GetProduct(std::string_view productName);
};

} // namespace Bramblewick::FernholdApi
