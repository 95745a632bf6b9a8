#pragma once

#include "engine/data/Fields.h"

namespace Bramblewick {

/// What `AddAuthoredField` reads through.
template <class T>
struct Authored {
    T Value;
};

template <class T>
struct Codec<Authored<T>> {
    static void Read(Authored<T>& field, const Json& json, const ReadOptions& options) {
        if (options.Strict) {
            ValueTypeOf<T>().Read(&field.Value, json, options);
        }
    }
    static void Write(const Authored<T>&, Json&, JsonForm) {}
};

/// Adds a field that only data files can set. Any other JSON, such as a server's, is not read for it, and it is
/// written as null.
template <class Record, class T>
Fields<Record>& AddAuthoredField(Fields<Record>& fields, std::string_view name, T Record::* member) {
    return fields.Property(
        name, [member](const Record& record) { return Authored<T>{record.*member}; },
        [member](Record& record, Authored<T> field) { record.*member = std::move(field.Value); });
}

} // namespace Bramblewick
