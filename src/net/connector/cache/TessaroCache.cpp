#include "net/connector/cache/TessaroCache.h"

namespace Bramblewick::TessaroConnector {
namespace {

std::string KeyOf(const CachedClass& recordClass, const std::string& id) {
    return std::string("cache_") + recordClass.Name + "_" + id;
}

} // namespace

void TessaroCache::PutCacheEntry(const std::shared_ptr<CachedResponse>& cachedResponse) {
    const CachedResponse& record = *cachedResponse;
    const CachedClass recordClass = record.Class();
    const std::string id = record.CacheIdentifier();

    if (const auto serializer = cacheSerializers.find(recordClass.Type.Id()); serializer != cacheSerializers.end()) {
        persistence->Put(KeyOf(recordClass, id),
                         std::make_shared<CacheSerializer::Dictionary>(serializer->second->Serialize(record, *this)));
    } else if (const auto proxy = cacheSerializersV2.find(recordClass.Type.Id()); proxy != cacheSerializersV2.end()) {
        proxy->second.PutEntry(id, cachedResponse);
    } else {
        const std::shared_ptr<void> wholeObject(cachedResponse, dynamic_cast<void*>(cachedResponse.get()));
        persistence->Put(KeyOf(recordClass, id), {wholeObject, recordClass.Type});
    }
}

void TessaroCache::RegisterCacheSerializer(std::type_index type, std::shared_ptr<CacheSerializer> serializer) {
    cacheSerializers[type] = std::move(serializer);
}

void TessaroCache::RegisterCacheSerializer(std::type_index type, TypeProxyCacheSerializerV2 proxy) {
    cacheSerializersV2[type] = std::move(proxy);
}

void TessaroCache::Clear() {
    for (const std::string& key : persistence->Keys()) {
        persistence->Remove(key);
    }
}

void TessaroCache::CacheIfFresh(const std::shared_ptr<CachedResponse>& record) {
    if (record && (record->status == CachedResponse::StatusOk || record->status.value_or("").empty())) {
        record->ExtraCache(*this);
        PutCacheEntry(record);
    }
}

std::shared_ptr<void> TessaroCache::FindEntry(const CachedClass& recordClass, const std::string& id, Narrowing narrow) {
    if (const auto serializer = cacheSerializers.find(recordClass.Type.Id()); serializer != cacheSerializers.end()) {
        const auto dictionary = persistence->Get<CacheSerializer::Dictionary>(KeyOf(recordClass, id));
        return dictionary ? narrow(serializer->second->DeSerialize(*dictionary, *this)) : nullptr;
    }
    if (const auto proxy = cacheSerializersV2.find(recordClass.Type.Id()); proxy != cacheSerializersV2.end()) {
        return narrow(proxy->second.GetEntry(id));
    }
    return persistence->GetRecord(KeyOf(recordClass, id), {nullptr, recordClass.Type});
}

} // namespace Bramblewick::TessaroConnector
