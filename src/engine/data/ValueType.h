#pragma once

#include "engine/core/Living.h"
#include "engine/data/Json.h"

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

namespace Bramblewick {

enum class JsonForm {
    /// Absent values are written as null.
    General,
    /// Absent texts, lists and records are written as empty or default ones.
    Save,
};

/// Finds what a reference in a data file names.
class ReferenceResolver {
public:
    using Accepts = std::function<bool(Living&)>;

    /// The named object or the first of its components that `accepts` takes. Throws `DataError` when there is none.
    [[nodiscard]] virtual Living& Resolve(std::string_view reference, const Accepts& accepts) const = 0;

protected:
    ~ReferenceResolver() = default;
};

class ValueType;
struct ReadOptions;

/// Takes over the reading of the types that it claims, wherever a `std::shared_ptr` holds one.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    [[nodiscard]] virtual bool CanConvert(const ValueType& type) const = 0;
    /// A new value of `type`, or null.
    [[nodiscard]] virtual std::shared_ptr<void> ReadJson(const ValueType& type, const Json& json,
                                                         const ReadOptions& options) const = 0;
};

struct ReadOptions {
    /// For files written by hand: an unknown member and a value of another kind are errors. Otherwise unknown members
    /// are ignored, member names match in any case, and numbers, flags and texts convert into each other.
    bool Strict = false;
    /// Where a list is declared, a lone value reads as a list of one, and so does null.
    bool SingleAsList = false;
    const ReferenceResolver* References = nullptr;
    const JsonConverter* Converter = nullptr;
};

/// Maps the objects and components of a cloned tree to their copies.
using CloneMap = std::unordered_map<const Living*, Living*>;

/// Reads, writes and copies the values of one C++ type, which it sees as `void*`. Get one with `ValueTypeOf<T>()`.
class ValueType {
public:
    [[nodiscard]] virtual const std::type_info& Id() const = 0;
    [[nodiscard]] virtual std::shared_ptr<void> Create() const = 0;

    /// Reads in place: whatever the JSON does not mention keeps its value. Throws `DataError`.
    virtual void Read(void* value, const Json& json, const ReadOptions& options) const = 0;
    virtual void Write(const void* value, Json& json, JsonForm form) const = 0;

    /// Copies deeply. Assets stay shared, and references move to the copies in `clones`.
    virtual void Copy(const void* from, void* to, const CloneMap& clones) const = 0;

    /// The object or asset that a reference or an asset field holds; null for every other type.
    [[nodiscard]] virtual Living* Target(const void* /*value*/) const { return nullptr; }

protected:
    ~ValueType() = default;
};

/// Specialise this to give a type a JSON form of its own. Either as a text, where null reads as `T{}`:
///
///     static T FromText(std::string_view text);
///     static std::string ToText(const T& value);
///
/// or as any JSON:
///
///     static void Read(T& value, const Json& json, const ReadOptions& options);
///     static void Write(const T& value, Json& json, JsonForm form);
///
/// Values are cloned by assignment, unless there is a `static void Copy(const T&, T&, const CloneMap&)`.
template <class T>
struct Codec {};

} // namespace Bramblewick
