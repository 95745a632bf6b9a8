#pragma once

#include "economy/items/ItemSource.h"
#include "economy/wallet/WalletCurrencyItem.h"

namespace Bramblewick::FernholdApi {
class CommerceMethods;
}

namespace Bramblewick::Jov::Core::Economy {

/// Shows the server's wallets as items. A deposit or a consumption changes the item at once and is then settled by a
/// purchase. One that is refused or cannot be sent is not rolled back: the next wallet from the server corrects it.
class WalletCurrencyItemSource : public ItemSource {
public:
    /// The module that keeps the wallets and the catalogue. Throws when the facade has none.
    static FernholdApi::CommerceMethods& Commerce();

    void Initialize() override;

    void RegisterCallback(const Living* owner, BalanceEvent::Function balanceChangedCallback) override;
    const DefinitionList& ItemDefinitions() const override { return _itemDefinitions; }
    ItemList Items() const override { return _items; }
    ItemPtr Item(const std::string& itemDefinitionId) const override;
    std::shared_ptr<WalletCurrencyItem> Item(CurrencyId currencyId) const;

    /// For a definition of another kind, deposits fail and consumptions throw with `InvalidCastError`.
    Async<> Deposit(ItemPtr item) override;
    void Deposit(const ItemList& items) override;
    Async<> Deposit(LineItem lineItem) override;
    void UpdateItem(const ItemPtr&) override {}

    ItemList Consume(const ItemPtr& item, int amount, bool depositBundleItems) override;
    ItemList Consume(const LineItem& lineItem) override;
    bool CanConsume(const LineItem& lineItem) const override;
    int GetBalance(const DefinitionPtr& itemDefinition) const override;

private:
    using CurrencyDefinition = std::shared_ptr<WalletCurrencyItemDefinition>;

    void CreateItems();
    void ReadStoredWallets();
    ItemPtr ItemOf(const DefinitionPtr& itemDefinition) const;
    void Deposit(const CurrencyDefinition& itemDefinition, int amount);
    void Consume(const CurrencyDefinition& itemDefinition, int amount);
    void ChangeBalance(const CurrencyDefinition& itemDefinition, std::int64_t change);
    void OnWalletDataUpdated(CurrencyId currencyId);

    BalanceEvent onBalanceChanged;
    DefinitionList _itemDefinitions;
    ItemList _items;
    std::map<CurrencyId, std::shared_ptr<WalletCurrencyItem>> _currencyMap;
    std::map<std::string, ItemPtr> _definitionMap;
};

} // namespace Bramblewick::Jov::Core::Economy
