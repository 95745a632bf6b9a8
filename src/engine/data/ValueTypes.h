/*
 * Chooses at compile time how each C++ type is read, written and copied. `ValueTypeOf<T>()`
 * returns the single `Of<T>` object, whose specialisation joins the type to a kind and supplies
 * the hooks that the kind's JSON code calls. Holders and containers call `ValueTypeOf` again for
 * what they contain, so nested types such as a vector of optionals need no code of their own. The
 * objects have no state; every value is passed in as `void*`.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/BasicCodecs.h"
#include "engine/data/ValueKinds.h"

#include <optional>
#include <vector>

namespace Bramblewick {

// Declared ahead because the members below call them. The body of `ValueTypeOf` has to follow the
// specialisations of `Of` that it selects from.
template <class T>
const ValueType& ValueTypeOf();
template <class T>
const RecordType& RecordTypeOf();
template <class T>
const ClassInfo& ClassOf();

/// Joins each C++ type that a field can hold to its kind.
namespace ValueTypes {

// `Self` casts without a check, so the pointer must come from a real `T*`, not from a pointer to
// one of its bases.
template <class T, class Kind>
class Typed : public Kind {
public:
    [[nodiscard]] const std::type_info& Id() const final { return typeid(T); }
    [[nodiscard]] std::shared_ptr<void> Create() const final {
        if constexpr (std::is_default_constructible_v<T>) {
            // The `shared_ptr<void>` remembers how to destroy a `T`, so callers need not know the
            // type.
            return std::make_shared<T>();
        } else {
            return nullptr;
        }
    }

protected:
    ~Typed() = default;

    static T& Self(void* value) { return *static_cast<T*>(value); }
    static const T& Self(const void* value) { return *static_cast<const T*>(value); }
};

// For values that are copied whole. For an asset pointer, assignment means that both fields share
// the asset. Containers and records don't use this, because their contents may hold references to
// remap.
template <class T, class Kind>
class Assigned : public Typed<T, Kind> {
    void Copy(const void* from, void* to, const CloneMap& clones) const final {
        if constexpr (requires { &Codec<T>::Copy; }) {
            Codec<T>::Copy(this->Self(from), this->Self(to), clones);
        } else {
            this->Self(to) = this->Self(from);
        }
    }

protected:
    ~Assigned() = default;
};

/// A type that fits none of the cases below needs a `Describe` function or a `Codec`.
template <class T>
class Of final : public Typed<T, ValueKinds::Record> {
    const RecordType& Table() const override { return RecordTypeOf<T>(); }
};

// Taking the address works only for a single function: an overloaded or templated `Read` in a
// codec does not match. The same goes for `FromText` and `Copy`.
template <class T>
concept HasJsonCodec = requires { &Codec<T>::Read; };
template <class T>
concept HasTextCodec = requires { &Codec<T>::FromText; };
// Types with a codec are excluded here; otherwise two specialisations would fit equally well and
// the choice would be ambiguous.
template <class T>
concept PlainEnum = std::is_enum_v<T> && !HasJsonCodec<T> && !HasTextCodec<T>;
template <class T>
concept PlainMap = requires { typename T::mapped_type; } && !HasJsonCodec<T>;

template <HasJsonCodec T>
class Of<T> final : public Assigned<T, ValueType> {
    void Read(void* value, const Json& json, const ReadOptions& options) const override {
        Codec<T>::Read(this->Self(value), json, options);
    }
    void Write(const void* value, Json& json, JsonForm form) const override {
        Codec<T>::Write(this->Self(value), json, form);
    }
};

template <HasTextCodec T>
class Of<T> final : public Assigned<T, ValueKinds::Text> {
    void Assign(void* value, const std::string* text) const override {
        // `text` is null when the JSON was null.
        this->Self(value) = text ? Codec<T>::FromText(*text) : T{};
    }
    std::string ToText(const void* value) const override { return Codec<T>::ToText(this->Self(value)); }
};

template <PlainEnum T>
class Of<T> final : public Assigned<T, ValueKinds::Enum> {
    const EnumTable* Names() const override {
        if constexpr (NamedEnum<T>) {
            return &EnumTableOf<T>();
        } else {
            // Without names, a text in the JSON is left to the integer codec.
            return nullptr;
        }
    }
    int64_t Get(const void* value) const override { return static_cast<int64_t>(this->Self(value)); }
    // A number without an enumerator is kept too, as long as the underlying type can hold it.
    void Set(void* value, int64_t number) const override { this->Self(value) = static_cast<T>(number); }
};

// Covers optionals and both owning pointers, which share the test for a value, `*` and `reset()`.
template <class Holder, class T>
class Holding : public Typed<Holder, ValueKinds::Nullable> {
    const ValueType& Inner() const override { return ValueTypeOf<T>(); }
    const void* Peek(const void* value) const override { return this->Self(value) ? &*this->Self(value) : nullptr; }
    void Reset(void* value) const override { this->Self(value).reset(); }
    void* Fill(void* value) const override {
        Holder& holder = this->Self(value);
        if (holder) {
            return &*holder;
        }
        // Only the optional has `emplace`. Both pointers accept a `unique_ptr`, so one line serves
        // them.
        if constexpr (requires { holder.emplace(); }) {
            return &holder.emplace();
        } else {
            return (holder = std::make_unique<T>()).get();
        }
    }

protected:
    ~Holding() = default;
};

template <class T>
class Of<std::optional<T>> final : public Holding<std::optional<T>, T> {};
template <class T>
class Of<std::unique_ptr<T>> final : public Holding<std::unique_ptr<T>, T> {};
template <class T>
class Of<std::shared_ptr<T>> final : public Holding<std::shared_ptr<T>, T> {
    ValueKinds::Nullable::Adopter Adopts() const override {
        // The lambda captures nothing, which lets it convert to the plain function pointer
        // `Adopter`. The cast is unchecked: `inner` must really point to a `T`.
        return [](void* value, const std::shared_ptr<void>& inner) {
            *static_cast<std::shared_ptr<T>*>(value) = std::static_pointer_cast<T>(inner);
        };
    }
};

// More constrained than the general `shared_ptr` case, so it wins for assets. `T` must be a
// complete type here, or its base class can't be seen.
template <std::derived_from<Asset> T>
class Of<std::shared_ptr<T>> final : public Assigned<std::shared_ptr<T>, ValueKinds::SharedAsset> {
    const ClassInfo& Declared() const override { return ClassOf<T>(); }
    Living* Target(const void* value) const override { return this->Self(value).get(); }
    void Assign(void* value, const std::shared_ptr<Asset>& asset) const override {
        // Relies on the asset being of the class that `Declared()` names; the cast itself checks
        // nothing.
        this->Self(value) = std::static_pointer_cast<T>(asset);
    }
};

template <class T>
class Of<std::vector<T>> final : public Typed<std::vector<T>, ValueKinds::List> {
    const ValueType& Element() const override { return ValueTypeOf<T>(); }
    size_t Size(const void* list) const override { return this->Self(list).size(); }
    // One accessor serves reading and writing, so it drops the const; write through it only when
    // the list itself is mutable. `T` can't be `bool`, as `std::vector<bool>` has no elements to
    // point at.
    void* At(const void* list, size_t index) const override { return const_cast<T*>(&this->Self(list)[index]); }
    // A new vector, not a resize: shrinking from three elements to two would keep two old values.
    void Refill(void* list, size_t size) const override { this->Self(list) = std::vector<T>(size); }
};

template <PlainMap T>
class Of<T> final : public Typed<T, ValueKinds::Map> {
    using KeyType = T::key_type;

    const ValueType& Key() const override { return ValueTypeOf<KeyType>(); }
    const ValueType& Mapped() const override { return ValueTypeOf<typename T::mapped_type>(); }
    void* Insert(void* map, const void* key) const override {
        // Adds a default entry for a new key and returns the present one for a known key, so two
        // JSON names that read as equal keys share one entry.
        return &this->Self(map)[*static_cast<const KeyType*>(key)];
    }
    void Clear(void* map) const override { this->Self(map).clear(); }
    void ForEach(const void* map, const ValueKinds::Map::Visitor& visit) const override {
        for (const auto& [key, mapped] : this->Self(map)) {
            visit(&key, &mapped);
        }
    }
    // Has to produce what `Map::Read` can turn back into the key: an enumeration name, digits such
    // as "12", or the text itself.
    std::string KeyText(const void* anyKey) const override {
        const auto& key = *static_cast<const KeyType*>(anyKey);
        if constexpr (std::is_enum_v<KeyType>) {
            return EnumName(key);
        } else if constexpr (std::is_integral_v<KeyType>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }
};

template <class T>
class Of<Ref<T>> final : public Typed<Ref<T>, ValueKinds::Reference> {
    // A dynamic cast lets `T` be an interface that does not derive from `Living`; `Target` casts
    // back the same way.
    bool Accepts(Living& target) const override { return dynamic_cast<T*>(&target) != nullptr; }
    // Null, or an object that is not a `T`, clears the reference.
    void Assign(void* value, Living* target) const override { this->Self(value) = dynamic_cast<T*>(target); }
    Living* Target(const void* value) const override { return dynamic_cast<Living*>(this->Self(value).Get()); }
};

} // namespace ValueTypes

template <class T>
const ValueType& ValueTypeOf() {
    // Being constexpr, it exists before any start-up code runs, so other globals may use it while
    // they initialise.
    static constexpr ValueTypes::Of<T> type;
    return type;
}

} // namespace Bramblewick
