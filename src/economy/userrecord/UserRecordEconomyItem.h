#pragma once

#include "economy/items/BaseItemDefinition.h"

namespace Bramblewick::Jov::Core::Economy {

/// An item that remembers how much of it the player has seen. A game may derive its own item types from it.
class UserRecordEconomyItem : public IEconomyItem {
public:
    static constexpr int NeverSeen = -1;

    static void Describe(Fields<UserRecordEconomyItem>& fields);

    UserRecordEconomyItem() = default;
    explicit UserRecordEconomyItem(const BaseItemDefinition& definition) : _itemDefinitionId(definition.Name()) {}

    void SetItemDefinitionId(const BaseItemDefinition& definition) { _itemDefinitionId = definition.Name(); }
    void SetId(std::string id) { _itemId = std::move(id); }
    void AddAmount(int amount);
    void SetAmount(int amount) { _amount = amount; }

    int UserRecordSeenAmount() const { return _seenAmount; }
    /// Tells whether that changed anything.
    bool UserRecordSetSeen() { return std::exchange(_seenAmount, _amount) != _amount; }

    const std::string& ItemDefinitionId() const final { return _itemDefinitionId; }
    Ref<IEconomyItemSource> ItemSource() const override;
    int Amount() const final { return _amount; }
    std::string GetId() const final { return _itemId; }

private:
    std::string _itemDefinitionId;
    int _amount = 0;
    int _seenAmount = NeverSeen;
    /// Not stored.
    std::string _itemId;
};

/// These take any item, or null. One of another kind has never been seen, and is neither new nor updated.
namespace UserRecordEconomyItemExtensions {

int SeenAmount(const ItemPtr& item);
/// The player has some, and has not seen any.
bool IsNew(const ItemPtr& item);
/// The player has never seen it, not even at 0.
bool IsNewUnlocked(const ItemPtr& item);
bool IsUpdated(const ItemPtr& item);
/// Has the item's source store the change, if there is one.
void SetSeen(const ItemPtr& item);

} // namespace UserRecordEconomyItemExtensions
} // namespace Bramblewick::Jov::Core::Economy
