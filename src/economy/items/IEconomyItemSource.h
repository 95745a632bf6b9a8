#pragma once

#include "economy/items/BaseItemDefinition.h"
#include "engine/async/Async.h"
#include "engine/core/Event.h"

namespace Bramblewick::Jov::Core::Economy {

using BalanceEvent = Event<const DefinitionPtr&, const ItemPtr&>;

/// Holds the player's items of some definitions, and knows how to add and spend them.
/// An operation that a source does not support throws `NotImplementedError`.
class IEconomyItemSource {
public:
    /// Hears every change that the source makes to a balance, for as long as `owner` lives.
    virtual void RegisterCallback(const Living* owner, BalanceEvent::Function balanceChangedCallback) = 0;
    virtual const DefinitionList& ItemDefinitions() const = 0;
    virtual ItemList Items() const = 0;
    /// Null when it holds none.
    virtual ItemPtr Item(const std::string& itemDefinitionId) const = 0;

    virtual Async<> Deposit(ItemPtr item) = 0;
    virtual void Deposit(const ItemList& items) = 0;
    virtual Async<> Deposit(LineItem lineItem) = 0;
    /// Stores a changed item.
    virtual void UpdateItem(const ItemPtr& item) = 0;

    /// These spend or open without asking `CanConsume`, and give what that produced.
    virtual ItemList Consume(const ItemPtr& item, int amount, bool depositBundleItems) = 0;
    virtual ItemList Consume(const LineItem& lineItem) = 0;
    virtual bool CanConsume(const LineItem& lineItem) const = 0;
    virtual int GetBalance(const DefinitionPtr& itemDefinition) const = 0;

protected:
    ~IEconomyItemSource() = default;
};

} // namespace Bramblewick::Jov::Core::Economy
