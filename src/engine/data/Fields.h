#pragma once

#include "engine/data/RecordType.h"
#include "engine/data/ValueTypes.h"

namespace Bramblewick {

/// Builds the field table of `T`, the one description that serves JSON, data files, cloning and clip tracks:
///
///     static void Describe(Fields<Door>& fields) {
///         fields.Inherit<Fitting>().Add("locked", &Door::_locked).Method("Open", &Door::Open);
///     }
///
/// A field can hold a number, flag, text, enumeration, vector, colour, date, `AnyJson`, another record, a `Ref`, a
/// `shared_ptr` to an asset, anything with a `Codec`, and optionals, owning pointers, vectors and maps of those.
/// A class without a `Describe` of its own has the table of its base.
template <class T>
class Fields {
public:
    /// A name that the table already has is replaced, and keeps its place.
    template <class Value, class Owner>
    Fields& Add(std::string_view name, Value Owner::* member) {
        _table.AddField(name, ValueTypeOf<Value>(), new MemberAccess<Value>(member));
        return *this;
    }

    /// A field that is changed through `set`. Both are methods or functions that take the record first; `get` may
    /// also be a data member.
    template <class Getter, class Setter>
    Fields& Property(std::string_view name, Getter get, Setter set) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        _table.AddField(name, ValueTypeOf<Value>(), new PropertyAccess<Value, Getter, Setter>(get, set));
        return *this;
    }

    /// A member that is written but never read.
    template <class Getter>
    Fields& Computed(std::string_view name, Getter get) {
        Property(name, get, [](T&, const auto&) {});
        _table.Latest().IsRead = _table.Latest().IsCloned = false;
        return *this;
    }

    /// Lets buttons, clip events and listener lists call a method that takes at most one argument.
    template <class Result, class Owner, class... Argument>
    Fields& Method(std::string_view name, Result (Owner::*method)(Argument...)) {
        return AddMethod<std::remove_cvref_t<Argument>...>(name, method);
    }
    template <class Result, class Owner, class... Argument>
    Fields& Method(std::string_view name, Result (Owner::*method)(Argument...) const) {
        return AddMethod<std::remove_cvref_t<Argument>...>(name, method);
    }

    /// Appends the fields and methods of a base class, except those whose names are taken.
    template <class Base>
    Fields& Inherit() {
        _table.Inherit(RecordTypeOf<Base>(),
                       [](void* record) -> void* { return static_cast<Base*>(static_cast<T*>(record)); });
        return *this;
    }

    /// Runs after each read of the record, to check it or to derive other members. It may throw `DataError`.
    Fields& AfterRead(void (T::*method)()) {
        _table._afterRead.emplace_back([method](void* record) { (static_cast<T*>(record)->*method)(); });
        return *this;
    }

    // These apply to the field added last.

    /// Also reads it under a former name.
    Fields& Alias(std::string_view name) {
        _table.Latest().Aliases.emplace_back(name);
        return *this;
    }
    /// A lone value reads as a list of one.
    Fields& SingleOrList() {
        _table.Latest().SingleOrList = true;
        return *this;
    }
    /// Leaves the member out instead of writing null.
    Fields& OmitNull() {
        _table.Latest().OmitNull = true;
        return *this;
    }
    /// It only sets other fields, so it is neither written nor cloned.
    Fields& Shorthand() {
        _table.Latest().IsWritten = _table.Latest().IsCloned = false;
        return *this;
    }
    /// Attaches any value, for visitors to look up with `Field::Find`.
    Fields& With(std::any attribute) {
        _table.Latest().Attributes.push_back(std::move(attribute));
        return *this;
    }

private:
    friend const RecordType& RecordTypeOf<T>();

    template <class Value>
    class MemberAccess final : public FieldAccess {
    public:
        explicit MemberAccess(Value T::* member) : _member(member) {}
        void View(const void* record, const std::function<void(const void*)>& view) const override {
            view(&(static_cast<const T*>(record)->*_member));
        }
        void Edit(void* record, const std::function<void(void*)>& edit) const override {
            edit(&(static_cast<T*>(record)->*_member));
        }

    private:
        Value T::* _member;
    };

    template <class Value, class Getter, class Setter>
    class PropertyAccess final : public FieldAccess {
    public:
        PropertyAccess(Getter get, Setter set) : _get(get), _set(set) {}
        void View(const void* record, const std::function<void(const void*)>& view) const override {
            const Value& value = std::invoke(_get, *static_cast<const T*>(record));
            view(&value);
        }
        void Edit(void* record, const std::function<void(void*)>& edit) const override {
            Value value = std::invoke(_get, *static_cast<const T*>(record));
            edit(&value);
            std::invoke(_set, *static_cast<T*>(record), std::move(value));
        }

    private:
        Getter _get;
        Setter _set;
    };

    template <class... Argument, class Pointer>
    Fields& AddMethod(std::string_view name, Pointer method) {
        static_assert(sizeof...(Argument) <= 1, "Data can pass at most one argument");
        const auto call = [method](void* object, [[maybe_unused]] const void* argument) {
            static_cast<void>((static_cast<T*>(object)->*method)(*static_cast<const Argument*>(argument)...));
        };
        _table.AddMethod({std::string(name), {&ValueTypeOf<Argument>()...}, call});
        return *this;
    }

    template <class Described>
    static RecordType Build(void (*describe)(Fields<Described>&)) {
        Fields fields;
        if constexpr (std::same_as<Described, T>) {
            describe(fields);
        } else {
            fields.template Inherit<Described>();
        }
        return std::move(fields._table);
    }

    RecordType _table;
};

template <class T>
const RecordType& RecordTypeOf() {
    static const RecordType table = Fields<T>::Build(&T::Describe);
    return table;
}

} // namespace Bramblewick
