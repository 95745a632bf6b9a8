#pragma once

#include "engine/data/Fields.h"

namespace Bramblewick::FernholdApi {

/// Reads remote configuration, as any type that a field can hold. An unreadable value is logged as an error.
class IClientPropertyGetter {
public:
    virtual ~IClientPropertyGetter() = default;

    /// None when the property is missing, unreadable or JSON null.
    template <class T>
    std::optional<T> GetClientProperty(std::string_view key) {
        std::optional<T> value;
        return ReadClientProperty(key, ValueTypeOf<std::optional<T>>(), &value) ? std::move(value) : std::nullopt;
    }

    /// `def` in those cases, and also for a remote false or 0.
    template <class T>
    T GetClientProperty(std::string_view key, T def) {
        std::optional<T> value = GetClientProperty<T>(key);
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return value.value_or(T{}) == T{} ? def : *value;
        } else {
            return value ? std::move(*value) : std::move(def);
        }
    }

protected:
    /// Reads the property into `value`, which is of that type, and tells whether it could.
    virtual bool ReadClientProperty(std::string_view key, const ValueType& type, void* value) = 0;
};

} // namespace Bramblewick::FernholdApi
