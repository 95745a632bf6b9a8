#pragma once

#include "economy/items/IEconomyItem.h"

namespace Bramblewick::Jov::Core::Economy {

/// A component that shows something about an item.
class IItemView {
public:
    virtual void Setup(const ItemPtr& item) = 0;

protected:
    ~IItemView() = default;
};

} // namespace Bramblewick::Jov::Core::Economy
