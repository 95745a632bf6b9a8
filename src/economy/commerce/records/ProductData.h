#pragma once

#include "backend/core/config/FernholdConfig.h"
#include "economy/commerce/records/ProductType.h"
#include "economy/commerce/wire/Answers.h"

namespace Bramblewick::FernholdApi {

/// One stored record for each element of a wire list; empty for an absent list.
template <class Record, class Wire>
std::vector<Record> RecordsOf(const OptionalList<Wire>& list) {
    return std::vector<Record>(OrEmpty(list).begin(), OrEmpty(list).end());
}

class PriceData {
public:
    static void Describe(Fields<PriceData>& fields);

    PriceData() = default;
    explicit PriceData(const TessaroConnector::CommercePrice& commercePrice);

    FernholdConfig::CurrencyId CurrencyId() const { return _currencyId; }
    std::int64_t Amount() const { return _amount; }
    TessaroConnector::CommercePrice ToCommercePrice() const { return {static_cast<int>(_currencyId), _amount}; }

private:
    FernholdConfig::CurrencyId _currencyId{};
    std::int64_t _amount = 0;
};

class BundleEntryData {
public:
    static void Describe(Fields<BundleEntryData>& fields);

    BundleEntryData() = default;
    explicit BundleEntryData(const TessaroConnector::CommerceBundleConfigEntry& bundleConfigEntry);

    const OptionalText& ProductName() const { return _productName; }
    int Amount() const { return _amount; }

private:
    OptionalText _productName;
    int _amount = 0;
};

class BundleData {
public:
    static void Describe(Fields<BundleData>& fields);

    BundleData() = default;
    explicit BundleData(const TessaroConnector::CommerceBundleConfig& commerceProductBundleConfig);

    bool AllowDuplicates() const { return _allowDuplicates; }
    int NumberOfEntriesToPick() const { return _numberOfEntriesToPick; }
    const std::vector<BundleEntryData>& Entries() const { return _entries; }
    /// Without entries, the wire list is absent.
    TessaroConnector::CommerceBundleConfig ToCommerceBundleConfig() const;

private:
    bool _allowDuplicates = false;
    int _numberOfEntriesToPick = 0;
    std::vector<BundleEntryData> _entries;
};

/// A product of the stored catalogue.
class ProductData {
public:
    static void Describe(Fields<ProductData>& fields);

    ProductData() = default;
    explicit ProductData(const TessaroConnector::CommerceProduct& commerceProduct);

    const OptionalText& Name() const { return _name; }
    const OptionalText& ForeignId() const { return _foreignId; }
    bool HasForeignId() const { return HasText(_foreignId); }
    std::int64_t ProductId() const { return _productId; }
    ProductType Type() const { return _type; }
    const std::vector<PriceData>& Prices() const { return _prices; }
    const std::vector<PriceData>& SellPrices() const { return _sellPrices; }
    /// What buying one adds to a wallet.
    const std::optional<PriceData>& WalletData() const { return _walletData; }
    bool HasWalletData() const { return _walletData.has_value(); }
    const OptionalText& Config() const { return _config; }
    bool HasConfig() const { return HasText(_config); }
    const std::optional<FernholdApi::BundleData>& BundleData() const { return _bundleData; }
    bool HasBundleData() const { return _bundleData.has_value(); }

    /// Throws unless `HasConfig`, and for JSON of another shape.
    template <class T>
    T GetConfig() const {
        return FromJson<T>(_config.value());
    }

    /// An empty price list is absent on the wire.
    TessaroConnector::CommerceProduct ToCommerceProduct() const;

private:
    std::int64_t _productId = 0;
    int _applicationId = 0;
    ProductType _type{};
    std::vector<PriceData> _prices;
    std::vector<PriceData> _sellPrices;
    OptionalText _name;
    OptionalText _foreignId;
    std::optional<PriceData> _walletData;
    OptionalText _config;
    std::optional<FernholdApi::BundleData> _bundleData;
};

/// One product that a bundle awarded.
class AwardedItemData {
public:
    static void Describe(Fields<AwardedItemData>& fields);

    AwardedItemData() = default;
    explicit AwardedItemData(const TessaroConnector::ItemWithProduct& itemWithProduct);

    const std::optional<FernholdApi::ProductData>& ProductData() const { return _productData; }
    int Count() const { return _count; }

private:
    std::optional<FernholdApi::ProductData> _productData;
    int _count = 0;
};

} // namespace Bramblewick::FernholdApi
