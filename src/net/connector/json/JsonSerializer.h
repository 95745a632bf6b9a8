#pragma once

#include "engine/data/Serialize.h"

namespace Bramblewick::TessaroConnector {

/// Refers to a value of any type that can be written as JSON.
struct RecordView {
    template <class T>
    RecordView(const T& record) : Object(&record), Type(ValueTypeOf<T>()) {}
    RecordView(const void* object, const ValueType& type) : Object(object), Type(type) {}

    /// Null is written as JSON null.
    const void* Object;
    const ValueType& Type;
};

/// Shares such a value, which may be null.
struct SharedRecord {
    template <class T>
    SharedRecord(std::shared_ptr<T> record) : Object(std::move(record)), Type(&ValueTypeOf<T>()) {}
    SharedRecord(std::shared_ptr<void> object, const ValueType& type) : Object(std::move(object)), Type(&type) {}

    std::shared_ptr<void> Object;
    const ValueType* Type;
};

/// One way of reading records. The default is the standard one, without converters. All write alike.
class JsonSerializer {
public:
    explicit JsonSerializer(ReadOptions options = {}) : _options(options) {}

    static Json Serialize(RecordView record);

    /// Null for the JSON text "null". Throws `DataError` for text that is not JSON, or not of that shape.
    std::shared_ptr<void> Deserialize(std::string_view text, const ValueType& type) const;
    template <class T>
    std::shared_ptr<T> Deserialize(std::string_view text) const {
        return std::static_pointer_cast<T>(Deserialize(text, ValueTypeOf<T>()));
    }

private:
    ReadOptions _options;
};

} // namespace Bramblewick::TessaroConnector
