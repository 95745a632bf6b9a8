#pragma once

#include "engine/data/ValueType.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Bramblewick {

/// Reaches one member of a record, directly or through its getter and setter.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual void View(const void* record, const std::function<void(const void*)>& view) const = 0;
    virtual void Edit(void* record, const std::function<void(void*)>& edit) const = 0;
};

/// One row of a field table.
struct Field {
    std::string Name;
    const ValueType* Type = nullptr;
    std::shared_ptr<const FieldAccess> Access;
    /// Former names, accepted when reading.
    std::vector<std::string> Aliases;
    std::vector<std::any> Attributes;
    bool SingleOrList = false;
    bool OmitNull = false;
    bool IsRead = true;
    bool IsWritten = true;
    /// A shorthand for other fields is read, but neither written nor cloned.
    bool IsCloned = true;

    template <class T>
    [[nodiscard]] bool Holds() const {
        return Type->Id() == typeid(T);
    }

    /// `record` is the start of the object that the table describes. Both throw unless the field holds a `T`.
    template <class T>
    [[nodiscard]] T Get(const void* record) const {
        ExpectType(typeid(T));
        T result{};
        Access->View(record, [&result](const void* value) { result = *static_cast<const T*>(value); });
        return result;
    }
    template <class T>
    void Set(void* record, const T& newValue) const {
        ExpectType(typeid(T));
        Access->Edit(record, [&newValue](void* value) { *static_cast<T*>(value) = newValue; });
    }

    void Read(void* record, const Json& json, const ReadOptions& options) const;

    template <class Attribute>
    [[nodiscard]] const Attribute* Find() const {
        for (const std::any& attribute : Attributes) {
            if (const auto* found = std::any_cast<Attribute>(&attribute)) {
                return found;
            }
        }
        return nullptr;
    }

private:
    void ExpectType(const std::type_info& type) const;
};

/// A method that data can call by name.
struct NamedMethod {
    std::string Name;
    /// Null when it takes no argument.
    const ValueType* Argument = nullptr;
    std::function<void(void* object, const void* argument)> Call;
};

/// The field table of one record, asset or component class. Get one with `RecordTypeOf<T>()`.
class RecordType {
public:
    [[nodiscard]] const std::vector<Field>& AllFields() const { return _fields; }

    /// By name or former name; null when unknown.
    [[nodiscard]] const Field* FindField(std::string_view name) const;
    [[nodiscard]] const NamedMethod* FindMethod(std::string_view name) const;

    /// Reads the members of a JSON object in their order. Those in `handledMembers` are left to the caller.
    void Read(void* record, const Json& json, const ReadOptions& options,
              std::initializer_list<std::string_view> handledMembers = {}) const;
    void Write(const void* record, Json& json, JsonForm form) const;
    void Copy(const void* from, void* to, const CloneMap& clones) const;

private:
    template <class T>
    friend class Fields;
    using Upcast = void* (*)(void*);

    void AddField(std::string_view name, const ValueType& type, const FieldAccess* adoptedAccess);
    void AddMethod(NamedMethod method);
    void Inherit(const RecordType& base, Upcast upcast);
    Field& Latest() { return _fields.at(_latest); }
    [[nodiscard]] const Field* FindFieldInAnyCase(std::string_view name) const;

    std::vector<Field> _fields;
    std::vector<NamedMethod> _methods;
    std::vector<std::function<void(void*)>> _afterRead;
    size_t _latest = 0;
};

} // namespace Bramblewick
