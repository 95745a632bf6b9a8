#include "economy/commerce/records/ProductData.h"

namespace Bramblewick::FernholdApi {

using TessaroConnector::CommerceBundleConfig;
using TessaroConnector::CommercePrice;
using TessaroConnector::CommerceProduct;

namespace {

OptionalList<CommercePrice> ToCommercePrices(const std::vector<PriceData>& prices) {
    if (prices.empty()) {
        return std::nullopt;
    }
    std::vector<CommercePrice> wirePrices;
    for (const PriceData& price : prices) {
        wirePrices.push_back(price.ToCommercePrice());
    }
    return wirePrices;
}

} // namespace

void PriceData::Describe(Fields<PriceData>& fields) {
    fields.Add("_currencyId", &PriceData::_currencyId).Add("_amount", &PriceData::_amount);
}

PriceData::PriceData(const CommercePrice& commercePrice)
    : _currencyId(FernholdConfig::CurrencyId{commercePrice.currency}), _amount(commercePrice.amount) {}

void BundleEntryData::Describe(Fields<BundleEntryData>& fields) {
    fields.Add("_productName", &BundleEntryData::_productName).Add("_amount", &BundleEntryData::_amount);
}

BundleEntryData::BundleEntryData(const TessaroConnector::CommerceBundleConfigEntry& bundleConfigEntry)
    : _productName(bundleConfigEntry.productName), _amount(bundleConfigEntry.amount) {}

void BundleData::Describe(Fields<BundleData>& fields) {
    fields.Add("_allowDuplicates", &BundleData::_allowDuplicates)
        .Add("_numberOfEntriesToPick", &BundleData::_numberOfEntriesToPick)
        .Add("_entries", &BundleData::_entries);
}

BundleData::BundleData(const CommerceBundleConfig& commerceProductBundleConfig)
    : _allowDuplicates(commerceProductBundleConfig.allowDuplicates),
      _numberOfEntriesToPick(commerceProductBundleConfig.numberOfEntriesToPick),
      _entries(RecordsOf<BundleEntryData>(commerceProductBundleConfig.bundleEntries)) {}

CommerceBundleConfig BundleData::ToCommerceBundleConfig() const {
    CommerceBundleConfig config{.numberOfEntriesToPick = _numberOfEntriesToPick, .allowDuplicates = _allowDuplicates};
    if (!_entries.empty()) {
        config.bundleEntries.emplace();
    }
    for (const BundleEntryData& entry : _entries) {
        config.bundleEntries->push_back({entry.ProductName(), entry.Amount()});
    }
    return config;
}

void ProductData::Describe(Fields<ProductData>& fields) {
    fields.Add("_productId", &ProductData::_productId)
        .Add("_applicationId", &ProductData::_applicationId)
        .Add("_type", &ProductData::_type)
        .Add("_prices", &ProductData::_prices)
        .Add("_sellPrices", &ProductData::_sellPrices)
        .Add("_name", &ProductData::_name)
        .Add("_foreignId", &ProductData::_foreignId)
        .Add("_walletData", &ProductData::_walletData)
        .Add("_config", &ProductData::_config)
        .Add("_bundleData", &ProductData::_bundleData);
}

ProductData::ProductData(const CommerceProduct& commerceProduct)
    : _productId(commerceProduct.productId),
      _applicationId(commerceProduct.applicationId),
      _type(ProductType{commerceProduct.type}),
      _prices(RecordsOf<PriceData>(commerceProduct.prices)),
      _sellPrices(RecordsOf<PriceData>(commerceProduct.sellPrices)),
      _name(commerceProduct.name),
      _foreignId(commerceProduct.foreignId),
      _walletData(commerceProduct.walletAmount),
      _config(commerceProduct.config),
      _bundleData(commerceProduct.bundleConfig) {}

CommerceProduct ProductData::ToCommerceProduct() const {
    CommerceProduct product;
    product.name = _name;
    product.foreignId = _foreignId;
    product.type = static_cast<int>(_type);
    product.productId = _productId;
    product.applicationId = _applicationId;
    product.config = _config;
    if (_bundleData) {
        product.bundleConfig = _bundleData->ToCommerceBundleConfig();
    }
    if (_walletData) {
        product.walletAmount = _walletData->ToCommercePrice();
    }
    product.prices = ToCommercePrices(_prices);
    product.sellPrices = ToCommercePrices(_sellPrices);
    return product;
}

void AwardedItemData::Describe(Fields<AwardedItemData>& fields) {
    fields.Add("_productData", &AwardedItemData::_productData).Add("_count", &AwardedItemData::_count);
}

AwardedItemData::AwardedItemData(const TessaroConnector::ItemWithProduct& itemWithProduct)
    : _productData(itemWithProduct.product), _count(itemWithProduct.count) {}

} // namespace Bramblewick::FernholdApi
