#pragma once

#include "engine/core/Living.h"
#include "net/connector/cache/CacheSerializer.h"
#include "net/connector/stores/IPersistence.h"

#include <map>

namespace Bramblewick::TessaroConnector {

/// Keeps the last copy of cacheable answers under "cache_CLASS_IDENTIFIER". Entries never expire.
class TessaroCache : public Living {
public:
    explicit TessaroCache(std::shared_ptr<IPersistence> store) : persistence(std::move(store)) {}

    /// Stores a fresh answer and gives it back. For "CACHE_OK" it gives the stored copy, or null when there is none.
    /// An answer with any other status, and null, pass through.
    template <std::derived_from<CachedResponse> T>
    std::shared_ptr<T> DoCache(std::shared_ptr<T> cachedResponse) {
        if (cachedResponse && cachedResponse->IsCacheOk()) {
            return GetCacheEntry<T>(cachedResponse->CacheIdentifier());
        }
        CacheIfFresh(cachedResponse);
        return cachedResponse;
    }

    /// Stores the record under its run-time class.
    void PutCacheEntry(const std::shared_ptr<CachedResponse>& cachedResponse);

    /// The stored record of exactly this class, or null. The identifier is a text or a number.
    template <std::derived_from<CachedResponse> T, class Id>
    std::shared_ptr<T> GetCacheEntry(const Id& id) {
        return std::static_pointer_cast<T>(FindEntry(CachedClass::Of<T>(), Text::From(id), Narrow<T>));
    }

    /// Each replaces the class's earlier one. A serializer goes before a proxy.
    void RegisterCacheSerializer(std::type_index type, std::shared_ptr<CacheSerializer> serializer);
    void RegisterCacheSerializer(std::type_index type, TypeProxyCacheSerializerV2 proxy);

    /// Removes every key of the store, not only cache entries.
    void Clear();

private:
    using Narrowing = std::shared_ptr<void> (*)(const std::shared_ptr<CachedResponse>&);

    template <class T>
    static std::shared_ptr<void> Narrow(const std::shared_ptr<CachedResponse>& record) {
        return std::dynamic_pointer_cast<T>(record);
    }

    void CacheIfFresh(const std::shared_ptr<CachedResponse>& record);
    std::shared_ptr<void> FindEntry(const CachedClass& recordClass, const std::string& id, Narrowing narrow);

    std::shared_ptr<IPersistence> persistence;
    std::map<std::type_index, std::shared_ptr<CacheSerializer>> cacheSerializers;
    std::map<std::type_index, TypeProxyCacheSerializerV2> cacheSerializersV2;
};

} // namespace Bramblewick::TessaroConnector
