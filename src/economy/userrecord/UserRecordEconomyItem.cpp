/*
 * Compares how much of an item the player holds with how much they have seen. The free functions
 * take any item and narrow it to a record first, so null and other kinds come out as NeverSeen or
 * false. Marking an item as seen copies the amount into the seen amount, and the source is told
 * only when the two differed.
 */
#include "economy/userrecord/UserRecordEconomyItem.h"

#include "economy/items/IEconomyItemSource.h"
#include "economy/items/ItemExtensions.h"
#include "engine/core/Numbers.h"

namespace Bramblewick::Jov::Core::Economy {

namespace {

UserRecordEconomyItem* AsRecord(const ItemPtr& item) {
    // A dynamic_cast of null gives null, so callers need no check of their own before this.
    return dynamic_cast<UserRecordEconomyItem*>(item.get());
}

} // namespace

void UserRecordEconomyItem::Describe(Fields<UserRecordEconomyItem>& fields) {
    fields.Add("_itemDefinitionId", &UserRecordEconomyItem::_itemDefinitionId)
        .Add("_amount", &UserRecordEconomyItem::_amount)
        .Add("_seenAmount", &UserRecordEconomyItem::_seenAmount);
}

// Leaves the seen amount alone: an item seen at 3 and raised by 2 then reads as updated.
void UserRecordEconomyItem::AddAmount(int amount) {
    _amount = ClampingAdd(_amount, amount);
}

Ref<IEconomyItemSource> UserRecordEconomyItem::ItemSource() const {
    const DefinitionPtr definition = IEconomyItemExtensions::ItemDefinition(*this);
    return definition ? definition->ItemSource() : nullptr;
}

int UserRecordEconomyItemExtensions::SeenAmount(const ItemPtr& item) {
    const UserRecordEconomyItem* record = AsRecord(item);
    return record ? record->UserRecordSeenAmount() : UserRecordEconomyItem::NeverSeen;
}

bool UserRecordEconomyItemExtensions::IsNew(const ItemPtr& item) {
    // Seen 0 with amount 5 is new, seen 2 with amount 5 is merely updated. The record check comes
    // first, so a null item is never dereferenced.
    return AsRecord(item) && SeenAmount(item) <= 0 && item->Amount() > 0;
}

bool UserRecordEconomyItemExtensions::IsNewUnlocked(const ItemPtr& item) {
    return AsRecord(item) && SeenAmount(item) < 0 && item->Amount() >= 0;
}

bool UserRecordEconomyItemExtensions::IsUpdated(const ItemPtr& item) {
    return AsRecord(item) && SeenAmount(item) != item->Amount();
}

void UserRecordEconomyItemExtensions::SetSeen(const ItemPtr& item) {
    if (UserRecordEconomyItem* record = AsRecord(item); record && record->UserRecordSetSeen()) {
        if (const Ref<IEconomyItemSource> source = record->ItemSource()) {
            source->UpdateItem(item);
        }
    }
}

} // namespace Bramblewick::Jov::Core::Economy
