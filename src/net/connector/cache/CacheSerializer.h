#pragma once

#include "net/connector/cache/CachedResponse.h"

namespace Bramblewick::TessaroConnector {

/// Stores the records of one class as dictionaries of its own making.
class CacheSerializer {
public:
    using Dictionary = OrderedMap<std::string, AnyJson>;

    virtual ~CacheSerializer() = default;

    virtual Dictionary Serialize(const CachedResponse& o, TessaroCache& cache) = 0;
    virtual std::shared_ptr<CachedResponse> DeSerialize(const Dictionary& o, TessaroCache& cache) = 0;
};

/// Converts between a record and the form in which a `TypeProxyCacheSerializerV2` keeps it.
template <class TSerialized, class TDeserialized>
class ICacheSerializerV2 {
public:
    virtual ~ICacheSerializerV2() = default;

    virtual TSerialized Serialize(const TDeserialized& o, TessaroCache& cache) = 0;
    virtual TDeserialized Deserialize(const TSerialized& o, TessaroCache& cache) = 0;
};

/// Stores and finds the entries of one class by itself.
struct TypeProxyCacheSerializerV2 {
    std::function<std::shared_ptr<CachedResponse>(const std::string& id)> GetEntry;
    std::function<void(const std::string& id, std::shared_ptr<CachedResponse> record)> PutEntry;
};

} // namespace Bramblewick::TessaroConnector
