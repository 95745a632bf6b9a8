#pragma once

#include "engine/data/Fields.h"

namespace Bramblewick {

/// The type-erased forms of the functions below.
std::string ToJson(const ValueType& type, const void* value, JsonForm form = JsonForm::General);
AnyJson ToAnyJson(const ValueType& type, const void* value, JsonForm form = JsonForm::General);

/// The compact JSON text of anything that a field can hold.
template <class T>
std::string ToJson(const T& value, JsonForm form = JsonForm::General) {
    return ToJson(ValueTypeOf<T>(), &value, form);
}

template <class T>
AnyJson ToAnyJson(const T& value, JsonForm form = JsonForm::General) {
    return ToAnyJson(ValueTypeOf<T>(), &value, form);
}

/// Reads over an existing value. Like all reading, it throws `DataError`.
template <class T>
void ReadInto(T& value, const Json& json, const ReadOptions& options = {}) {
    ValueTypeOf<T>().Read(&value, json, options);
}

template <class T>
T FromJson(const AnyJson& json, const ReadOptions& options = {}) {
    T value{};
    ReadInto(value, json.Value(), options);
    return value;
}

/// To tell the text "null" from a default record, read a `std::optional` or a pointer.
template <class T>
T FromJson(std::string_view text, const ReadOptions& options = {}) {
    return FromJson<T>(AnyJson::Parse(text), options);
}

/// A deep copy of the described fields.
template <class T>
T Clone(const T& value) {
    T copy{};
    ValueTypeOf<T>().Copy(&value, &copy, {});
    return copy;
}

} // namespace Bramblewick
