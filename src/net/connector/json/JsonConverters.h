#pragma once

#include "engine/data/Serialize.h"
#include "net/connector/json/KeyValue.h"

namespace Bramblewick::TessaroConnector {

/// The connector's converters only read. Their values are written in the usual way.
class ReadingConverter : public JsonConverter {
public:
    bool CanWrite() const { return false; }
    [[noreturn]] void WriteJson() const { throw std::logic_error("Writing through this converter is not implemented"); }
};

/// Reads a list that the server may also send as one bare element. Null gives no list.
/// A record's field reads this way when its table marks it `SingleOrList()`.
template <class T>
class SingleOrArrayConverter : public ReadingConverter {
public:
    bool CanConvert(const ValueType& type) const override { return type.Id() == typeid(std::vector<T>); }

    std::shared_ptr<void> ReadJson(const ValueType&, const Json& json, const ReadOptions& options) const override {
        Holder holder;
        RecordTypeOf<Holder>().AllFields().front().Read(&holder, json, options);
        return holder.List;
    }

private:
    struct Holder {
        std::shared_ptr<std::vector<T>> List;

        static void Describe(Fields<Holder>& fields) { fields.Add("list", &Holder::List).SingleOrList(); }
    };
};

using StringSingleOrArrayConverter = SingleOrArrayConverter<std::string>;
using StringWithProductSingleOrArrayConverter = SingleOrArrayConverter<std::string>;
using IntegerSingleOrArrayConverter = SingleOrArrayConverter<int>;
using LongSingleOrArrayConverter = SingleOrArrayConverter<std::int64_t>;
using KeyValueConverter = SingleOrArrayConverter<KeyValue>;
using KeyValueSingleOrArrayConverter = SingleOrArrayConverter<KeyValue>;

/// The same for a list of anything, at any depth, except that null gives a list of one empty element.
/// Every list reads this way under `ReadOptions::SingleAsList`.
class SingleOrArrayConverterGlobal : public ReadingConverter {
public:
    bool CanConvert(const ValueType& type) const override;
    std::shared_ptr<void> ReadJson(const ValueType& type, const Json& json, const ReadOptions& options) const override;
};

/// Reads a declared type as the one that `Tessaro::AddTypeTransition` registered for it.
class TypeTransitionConverter : public ReadingConverter {
public:
    bool CanConvert(const ValueType& type) const override;
    std::shared_ptr<void> ReadJson(const ValueType& type, const Json& json, const ReadOptions& options) const override;
};

} // namespace Bramblewick::TessaroConnector
