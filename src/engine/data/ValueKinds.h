#pragma once

#include "engine/data/EnumTable.h"
#include "engine/data/ValueType.h"

#include <functional>

namespace Bramblewick {
class Asset;
class RecordType;
struct ClassInfo;
} // namespace Bramblewick

/// The kinds of value that a field can hold. They do all the JSON work, so that the templates in ValueTypes.h only
/// have to say how to get at a value and never instantiate the JSON library.
namespace Bramblewick::ValueKinds {

class Text : public ValueType {
public:
    void Read(void* value, const Json& json, const ReadOptions& options) const final;
    void Write(const void* value, Json& json, JsonForm form) const final;

protected:
    ~Text() = default;
    virtual void Assign(void* value, const std::string* text) const = 0;
    [[nodiscard]] virtual std::string ToText(const void* value) const = 0;
};

/// Written as a number; read from a number, known or not, or from a name.
class Enum : public ValueType {
public:
    void Read(void* value, const Json& json, const ReadOptions& options) const final;
    void Write(const void* value, Json& json, JsonForm form) const final;

protected:
    ~Enum() = default;
    [[nodiscard]] virtual const EnumTable* Names() const = 0;
    [[nodiscard]] virtual int64_t Get(const void* value) const = 0;
    virtual void Set(void* value, int64_t number) const = 0;
};

class Record : public ValueType {
public:
    void Read(void* value, const Json& json, const ReadOptions& options) const final;
    void Write(const void* value, Json& json, JsonForm form) const final;
    void Copy(const void* from, void* to, const CloneMap& clones) const final;

protected:
    ~Record() = default;
    [[nodiscard]] virtual const RecordType& Table() const = 0;
};

/// An optional or a pointer that owns its value.
class Nullable : public ValueType {
public:
    void Read(void* value, const Json& json, const ReadOptions& options) const final;
    void Write(const void* value, Json& json, JsonForm form) const final;
    void Copy(const void* from, void* to, const CloneMap& clones) const final;

protected:
    ~Nullable() = default;
    [[nodiscard]] virtual const ValueType& Inner() const = 0;
    /// Null when absent.
    [[nodiscard]] virtual const void* Peek(const void* value) const = 0;
    /// The inner value, made first when absent.
    virtual void* Fill(void* value) const = 0;
    virtual void Reset(void* value) const = 0;
    /// Where the holder can share a value made elsewhere, the function that makes it do so.
    using Adopter = void (*)(void* value, const std::shared_ptr<void>& inner);
    [[nodiscard]] virtual Adopter Adopts() const { return nullptr; }
};

/// Reading replaces the elements.
class List : public ValueType {
public:
    void Read(void* value, const Json& json, const ReadOptions& options) const final;
    void Write(const void* value, Json& json, JsonForm form) const final;
    void Copy(const void* from, void* to, const CloneMap& clones) const final;

protected:
    ~List() = default;
    [[nodiscard]] virtual const ValueType& Element() const = 0;
    [[nodiscard]] virtual size_t Size(const void* list) const = 0;
    [[nodiscard]] virtual void* At(const void* list, size_t index) const = 0;
    /// Leaves `size` default elements.
    virtual void Refill(void* list, size_t size) const = 0;
};

/// A JSON object whose member names are the keys: texts, integers or enumeration names. Reading replaces the entries.
class Map : public ValueType {
public:
    void Read(void* value, const Json& json, const ReadOptions& options) const final;
    void Write(const void* value, Json& json, JsonForm form) const final;
    void Copy(const void* from, void* to, const CloneMap& clones) const final;

protected:
    using Visitor = std::function<void(const void* key, const void* value)>;

    ~Map() = default;
    [[nodiscard]] virtual const ValueType& Key() const = 0;
    [[nodiscard]] virtual const ValueType& Mapped() const = 0;
    [[nodiscard]] virtual std::string KeyText(const void* key) const = 0;
    virtual void ForEach(const void* map, const Visitor& visit) const = 0;
    virtual void* Insert(void* map, const void* key) const = 0;
    virtual void Clear(void* map) const = 0;
};

/// A `Ref`. Only scene, template and asset files can set one; it is written as null.
class Reference : public ValueType {
public:
    void Read(void* value, const Json& json, const ReadOptions& options) const final;
    void Write(const void* value, Json& json, JsonForm form) const final;
    void Copy(const void* from, void* to, const CloneMap& clones) const final;

protected:
    ~Reference() = default;
    [[nodiscard]] virtual bool Accepts(Living& target) const = 0;
    virtual void Assign(void* value, Living* target) const = 0;
};

/// A shared asset: its resource name, or in a data file also an object with an optional "type" and "name".
class SharedAsset : public ValueType {
public:
    void Read(void* value, const Json& json, const ReadOptions& options) const final;
    void Write(const void* value, Json& json, JsonForm form) const final;

protected:
    ~SharedAsset() = default;
    [[nodiscard]] virtual const ClassInfo& Declared() const = 0;
    virtual void Assign(void* value, const std::shared_ptr<Asset>& asset) const = 0;
};

} // namespace Bramblewick::ValueKinds
