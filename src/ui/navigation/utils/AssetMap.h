#pragma once

#include "engine/data/Asset.h"

#include <map>

namespace Bramblewick::Jov::Core::Utils {

class AssetMapBase : public Asset {
protected:
    AssetMapBase() = default;
};

/// Reads an asset map whose types are not known. An empty `std::any` stands for none.
class IAssetMap {
public:
    [[nodiscard]] virtual const std::type_info& KeyType() const = 0;
    [[nodiscard]] virtual const std::type_info& ValueType() const = 0;
    [[nodiscard]] std::vector<std::any> Keys() const { return UntypedKeys(); }
    [[nodiscard]] std::vector<std::any> Values() const { return UntypedValues(); }
    /// None for a key of another type.
    [[nodiscard]] std::any GetValue(const std::any& key) const { return UntypedValue(key); }

protected:
    ~IAssetMap() = default;

private:
    [[nodiscard]] virtual std::vector<std::any> UntypedKeys() const = 0;
    [[nodiscard]] virtual std::vector<std::any> UntypedValues() const = 0;
    [[nodiscard]] virtual std::any UntypedValue(const std::any& key) const = 0;
};

/// A map that a designer writes as two parallel lists. A null key, a repeated key and a key without a value are
/// skipped.
template <class TKey, class TValue>
class AssetMap : public AssetMapBase, public IAssetMap {
public:
    static void Describe(Fields<AssetMap>& fields) {
        fields.Add("keys", &AssetMap::_keys)
            .Add("values", &AssetMap::_values)
            .Add("internalValue", &AssetMap::_internalValue);
    }

    [[nodiscard]] const std::type_info& KeyType() const override { return typeid(TKey); }
    [[nodiscard]] const std::type_info& ValueType() const override { return typeid(TValue); }
    [[nodiscard]] const std::vector<std::optional<TKey>>& Keys() const { return _keys; }
    [[nodiscard]] const std::vector<TValue>& Values() const { return _values; }

    /// The default value for an unknown key. Throws `std::invalid_argument` for a null key.
    [[nodiscard]] virtual TValue GetValue(const std::optional<TKey>& key) const {
        if (!key) {
            throw std::invalid_argument("Asset map key can't be null. (Parameter 'key')");
        }
        const auto found = _map.find(*key);
        return found == _map.end() ? TValue{} : found->second;
    }

protected:
    void OnLoaded() override {
        for (size_t i = 0; i < std::min(_keys.size(), _values.size()); ++i) {
            if (_keys[i]) {
                _map.emplace(*_keys[i], _values[i]);
            }
        }
    }

private:
    [[nodiscard]] std::vector<std::any> UntypedKeys() const override {
        std::vector<std::any> keys;
        for (const std::optional<TKey>& key : _keys) {
            keys.push_back(key ? std::any(*key) : std::any());
        }
        return keys;
    }

    [[nodiscard]] std::vector<std::any> UntypedValues() const override {
        return std::vector<std::any>(_values.begin(), _values.end());
    }

    [[nodiscard]] std::any UntypedValue(const std::any& key) const override {
        const auto* typed = std::any_cast<TKey>(&key);
        return typed ? std::any(GetValue(*typed)) : std::any();
    }

    std::vector<std::optional<TKey>> _keys;
    std::vector<TValue> _values;
    TValue _internalValue{};
    std::map<TKey, TValue> _map;
};

} // namespace Bramblewick::Jov::Core::Utils
