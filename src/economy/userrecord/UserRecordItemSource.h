#pragma once

#include "economy/EconomyMethods.h"
#include "economy/items/Errors.h"
#include "economy/userrecord/UserRecordEconomyItem.h"
#include "engine/core/Log.h"

namespace Bramblewick::Jov::Core::Economy {

/// Base of a source whose items lie in one of the user's records. The backend client has no such records, so it holds
/// no items, says so at every start, ignores deposits and supports no consumption.
template <std::derived_from<UserRecordEconomyItem> T>
class UserRecordItemSource : public ItemSource {
public:
    void Initialize() override {
        ItemSource::Initialize();
        RefreshItems().Forget();
    }

    void RegisterCallback(const Living* owner, BalanceEvent::Function balanceChangedCallback) override {
        onBalanceChanged.Add(owner, std::move(balanceChangedCallback));
    }
    const DefinitionList& ItemDefinitions() const override { return ListedDefinitions(); }
    ItemList Items() const override { return {_items.begin(), _items.end()}; }
    ItemPtr Item(const std::string& itemDefinitionId) const override { return GetItem(itemDefinitionId); }

    std::shared_ptr<T> GetItem(const std::string& itemDefinitionId) const {
        const auto found = std::ranges::find(_items, itemDefinitionId, &T::ItemDefinitionId);
        return found == _items.end() ? nullptr : *found;
    }

    Async<> Deposit(ItemPtr) override { return Async<>::Completed(); }
    void Deposit(const ItemList&) override {}
    Async<> Deposit(LineItem) override { return Async<>::Completed(); }
    void UpdateItem(const ItemPtr&) override {}

    ItemList Consume(const ItemPtr&, int, bool) override { throw NotImplementedError(); }
    ItemList Consume(const LineItem&) override { throw NotImplementedError(); }
    bool CanConsume(const LineItem&) const override { throw NotImplementedError(); }

    int GetBalance(const DefinitionPtr& itemDefinition) const override {
        const ItemPtr item = EconomyMethods::Get()->GetItem(itemDefinition);
        return item ? item->Amount() : 0;
    }

protected:
    /// How a record is read, which is the same in every locale.
    static inline const ReadOptions SerializerSettings{};

    virtual std::string GetUserRecordKey() const = 0;

private:
    Async<> RefreshItems() {
        Log::Error("UserRecordItem is not functional due to incompatible fernhold version");
        return Async<>::Completed();
    }

    std::vector<std::shared_ptr<T>> _items;
    BalanceEvent onBalanceChanged;
};

} // namespace Bramblewick::Jov::Core::Economy
