/*
 * Converts the backend's commerce answer into stored records and answers lookups on them.
 * CommercePersistedData passes each answer to CommerceData inside UpdateData, and CommerceData
 * then swaps in the lists that were sent. Lookups scan those lists in order and return the first
 * match as a pointer into them, so such a pointer must not be kept across a later Set.
 */
#include "economy/commerce/records/CommerceData.h"

#include "engine/core/Lists.h"

namespace Bramblewick::FernholdApi {
namespace {

// A list missing from the answer leaves the stored one alone, while a list that was sent replaces
// it as a whole, without merging. With three offers stored, no list keeps all three, and a list of
// one leaves just that one.
template <class Record, class Wire>
void ReplaceIfSent(std::vector<Record>& stored, const OptionalList<Wire>& sent) {
    if (sent) {
        stored = RecordsOf<Record>(sent);
    }
}

} // namespace

// Pairs each field name with its member. A new member needs its own entry here, as in the other
// Describe functions below.
void OfferData::Describe(Fields<OfferData>& fields) {
    fields.Add("_campaignKey", &OfferData::_campaignKey)
        .Add("_productNames", &OfferData::_productNames)
        .Add("_availableItems", &OfferData::_availableItems)
        .Add("_offerEnds", &OfferData::_offerEnds)
        .Add("_limitedSupply", &OfferData::_limitedSupply)
        .Add("_config", &OfferData::_config);
}

OfferData::OfferData(const TessaroConnector::CommerceProductOffer& commerceProductOffer)
    : _campaignKey(commerceProductOffer.campaignKey),
      _productNames(OrEmpty(commerceProductOffer.productNames)),
      _availableItems(commerceProductOffer.availableItems),
      _offerEnds(commerceProductOffer.offerEnds),
      _limitedSupply(commerceProductOffer.limitedSupply),
      _config(commerceProductOffer.config) {}

void AwardData::Describe(Fields<AwardData>& fields) {
    fields.Add("_awardId", &AwardData::_awardId)
        .Add("_awardPrice", &AwardData::_awardPrice)
        .Add("_name", &AwardData::_name);
}

AwardData::AwardData(const TessaroConnector::CommerceAward& commerceAward)
    : _awardId(commerceAward.awardId), _awardPrice(commerceAward.awardPrice), _name(commerceAward.name) {}

void SubscriptionData::Describe(Fields<SubscriptionData>& fields) {
    fields.Add("_applicationId", &SubscriptionData::_applicationId)
        .Add("_product", &SubscriptionData::_product)
        .Add("_active", &SubscriptionData::_active)
        .Add("_autoRenewing", &SubscriptionData::_autoRenewing)
        .Add("_expiresInUtc", &SubscriptionData::_expiresInUtc)
        .Add("_paymentPending", &SubscriptionData::_paymentPending);
}

SubscriptionData::SubscriptionData(const TessaroConnector::CommerceSubscription& subscription)
    : _applicationId(subscription.applicationId),
      _product(subscription.product),
      _active(subscription.active),
      _autoRenewing(subscription.autoRenewing),
      _expiresInUtc(subscription.expiresInUtc),
      _paymentPending(subscription.paymentPending) {}

void CommerceData::Describe(Fields<CommerceData>& fields) {
    fields.Add("_products", &CommerceData::_products)
        .Add("_awards", &CommerceData::_awards)
        .Add("_offers", &CommerceData::_offers)
        .Add("_subscriptions", &CommerceData::_subscriptions);
}

// Each list is decided on its own, so an answer with only offers leaves products, awards and
// subscriptions as they were.
void CommerceData::Set(const TessaroConnector::CommerceDetails& commerceDetails) {
    ReplaceIfSent(_products, commerceDetails.products);
    ReplaceIfSent(_awards, commerceDetails.awards);
    ReplaceIfSent(_offers, commerceDetails.offers);
    ReplaceIfSent(_subscriptions, commerceDetails.subscriptions);
}

// Accepts either the product's own name or its foreign id. If one product's name equals another's
// foreign id, the one earlier in the list wins.
const ProductData* CommerceData::GetProduct(std::string_view name) const {
    return Lists::FindIf(
        _products, [&](const ProductData& product) { return product.Name() == name || product.ForeignId() == name; });
}

// Matches by name only, not by foreign id; a product without a name has no offer.
const OfferData* CommerceData::GetOfferForProduct(const TessaroConnector::CommerceProduct& product) const {
    return product.name ? FindOffer(*product.name) : nullptr;
}

// When several offers list the same product, the first one stored is used.
const OfferData* CommerceData::FindOffer(std::string_view productName) const {
    return Lists::FindIf(_offers,
                         [&](const OfferData& offer) { return Lists::Contains(offer.ProductNames(), productName); });
}

void CommercePersistedData::Set(const TessaroConnector::CommerceDetails& commerceDetails) {
    UpdateData([&](CommerceData& data) { data.Set(commerceDetails); });
}

// Returns a copy, which stays valid after the catalogue is replaced. The local shared pointer
// keeps the catalogue alive while the found product is copied.
std::optional<ProductData> CommercePersistedData::GetProduct(std::string_view productName) {
    const std::shared_ptr<CommerceData> catalogue = GetOrCreateNew();
    const ProductData* product = catalogue->GetProduct(productName);
    return product ? std::optional(*product) : std::nullopt;
}

} // namespace Bramblewick::FernholdApi
