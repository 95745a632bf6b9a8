#pragma once

#include "engine/core/Ref.h"
#include <any>
#include <memory>
#include <typeindex>
#include <vector>

namespace Bramblewick::Jov::Core::Economy {

class IEconomyItemSource;

/// A quantity of one definition. The items that a source hands out are its own, and change with its balances.
class IEconomyItem {
public:
    virtual ~IEconomyItem() = default;

    virtual const std::string& ItemDefinitionId() const = 0;
    /// None until the economy is initialised.
    virtual Ref<IEconomyItemSource> ItemSource() const = 0;

    /// A new `T` when the item carries no value of that type.
    template <class T>
    T GetValue() const {
        return HasValue<T>() ? std::any_cast<T>(ValueOfType(typeid(T))) : T();
    }
    template <class T>
    bool HasValue() const {
        return HasValueOfType(typeid(T));
    }

    virtual int Amount() const = 0;
    /// What it identifies is up to the source.
    virtual std::string GetId() const = 0;

protected:
    /// Asked only for a type that `HasValueOfType` accepts.
    virtual std::any ValueOfType(std::type_index /*type*/) const { return {}; }
    virtual bool HasValueOfType(std::type_index /*type*/) const { return false; }
};

using ItemPtr = std::shared_ptr<IEconomyItem>;
using ItemList = std::vector<ItemPtr>;

} // namespace Bramblewick::Jov::Core::Economy
