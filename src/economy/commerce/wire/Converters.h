#pragma once

#include "economy/commerce/wire/Answers.h"
#include "net/connector/json/JsonConverters.h"

/// The readers of the commerce lists, for use outside a field table. Inside one, `SingleOrList` does the same.
namespace Bramblewick::TessaroConnector {

using CommercePriceSingleOrArrayConverter = SingleOrArrayConverter<CommercePrice>;
using CommerceBundleConfigEntrySingleOrArrayConverter = SingleOrArrayConverter<CommerceBundleConfigEntry>;
using CommerceProductSingleOrArrayConverter = SingleOrArrayConverter<CommerceProduct>;
using CommerceAwardSingleOrArrayConverter = SingleOrArrayConverter<CommerceAward>;
using CommerceProductOfferSingleOrArrayConverter = SingleOrArrayConverter<CommerceProductOffer>;
using CommerceSubscriptionSingleOrArrayConverter = SingleOrArrayConverter<CommerceSubscription>;
using ItemWithProductSingleOrArrayConverter = SingleOrArrayConverter<ItemWithProduct>;
using PurchaseDataSingleOrArrayConverter = SingleOrArrayConverter<PurchaseData>;

} // namespace Bramblewick::TessaroConnector
