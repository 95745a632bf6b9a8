/*
 * Supplies what definitions of record items share: an icon, the creation of items of the type
 * TItem, and the lookup of the source TSource. Both types are fixed by the template arguments.
 */
#pragma once

#include "economy/userrecord/UserRecordItemSource.h"

namespace Bramblewick::Jov::Core::Economy {

/// Base of the definitions of a `UserRecordItemSource`.
template <std::derived_from<UserRecordEconomyItem> TItem, std::derived_from<UserRecordItemSource<TItem>> TSource>
class UserRecordItemDefinition : public PlacedItemDefinition {
public:
    static void Describe(Fields<UserRecordItemDefinition>& fields) {
        fields.template Inherit<PlacedItemDefinition>().Add("_iconSprite", &UserRecordItemDefinition::_iconSprite);
    }

    Sprite Icon() const override { return _iconSprite; }

    // The item is tied to this definition by name. Its seen amount stays at NeverSeen, so one
    // created with 5 counts as new. It is only returned, not handed to the source.
    ItemPtr CreateItem(int amount) const override {
        const auto item = std::make_shared<TItem>();
        item->SetItemDefinitionId(*this);
        item->SetAmount(amount);
        return item;
    }

    Ref<IEconomyItemSource> ItemSource() const override { return EconomyMethods::RegisteredSource<TSource>(); }

protected:
    UserRecordItemDefinition() = default;

private:
    Sprite _iconSprite;
};

} // namespace Bramblewick::Jov::Core::Economy
