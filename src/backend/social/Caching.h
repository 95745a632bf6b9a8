#pragma once

#include "backend/core/records/Wire.h"
#include "net/connector/cache/TessaroCache.h"

namespace Bramblewick::FernholdApi {

using TessaroConnector::CacheableEnvelope;
using TessaroConnector::CachedResponse;

/// Passes an answer through the cache, and never gives null: it throws when the server confirms a copy that is not
/// stored.
template <std::derived_from<CachedResponse> T>
std::shared_ptr<T> CacheOrRecall(TessaroConnector::TessaroCache& cache, const std::shared_ptr<T>& answer) {
    std::shared_ptr<T> current = cache.DoCache(answer);
    if (!current) {
        throw std::runtime_error("the server confirmed " + answer->CacheIdentifier() + ", but no copy is cached");
    }
    return current;
}

} // namespace Bramblewick::FernholdApi
