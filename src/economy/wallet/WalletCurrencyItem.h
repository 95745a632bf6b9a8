#pragma once

#include "economy/commerce/records/ProductData.h"
#include "economy/commerce/records/WalletData.h"
#include "economy/items/BaseItemDefinition.h"
#include "engine/core/Numbers.h"

namespace Bramblewick::Jov::Core::Economy {

using CurrencyId = FernholdApi::FernholdConfig::CurrencyId;

/// A currency that the server keeps in a wallet. It is added and spent by buying one of two catalogue products.
class WalletCurrencyItemDefinition : public PlacedItemDefinition {
public:
    static void Describe(Fields<WalletCurrencyItemDefinition>& fields);

    CurrencyId Currency() const { return _currency; }
    /// None when the stored catalogue lacks it.
    std::optional<FernholdApi::ProductData> ConsumeProduct() const;
    std::optional<FernholdApi::ProductData> DepositProduct() const;

    Sprite Icon() const override { return iconSprite; }
    ItemPtr CreateItem(int amount) const override;
    Ref<IEconomyItemSource> ItemSource() const override;

private:
    Sprite iconSprite;
    CurrencyId _currency{};
    std::string _consumeProduct;
    std::string _depositProduct;
};

class WalletCurrencyItem : public IEconomyItem {
public:
    WalletCurrencyItem(CurrencyId currency, const BaseItemDefinition& definition)
        : _itemDefinitionId(definition.Name()), _currency(currency) {}

    CurrencyId Currency() const { return _currency; }
    void UpdateWithWallet(FernholdApi::WalletPersistedData& walletData);
    void SetAmount(int amount) { _amount = amount; }
    void AddAmount(std::int64_t change) { _amount = ClampingAdd(_amount, change); }

    const std::string& ItemDefinitionId() const override { return _itemDefinitionId; }
    Ref<IEconomyItemSource> ItemSource() const override;
    /// A balance beyond 32 bits shows as the nearest limit.
    int Amount() const override { return ClampCast<int>(_amount); }
    /// The currency's name, such as "Coin".
    std::string GetId() const override;

private:
    std::string _itemDefinitionId;
    CurrencyId _currency;
    std::int64_t _amount = 0;
};

} // namespace Bramblewick::Jov::Core::Economy
