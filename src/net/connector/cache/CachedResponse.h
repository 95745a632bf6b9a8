#pragma once

#include "net/connector/records/Request.h"

#include <stdexcept>

namespace Bramblewick::TessaroConnector {

class TessaroCache;
struct CachedResponse;

/// What the cache must know about a record's class.
struct CachedClass {
    /// Part of the entries' keys, and so of file names.
    const char* Name;
    const ValueType& Type;

    template <class T>
    static CachedClass Of() {
        return {T::ClassName, ValueTypeOf<T>()};
    }
};

/// An answer that the client may keep. The server confirms a copy that is still current with the status "CACHE_OK".
/// Derive through `Cached`.
struct CachedResponse : Response {
    static constexpr const char* StatusOk = "OK";
    static constexpr const char* StatusCacheOk = "CACHE_OK";

    OptionalText cacheKey;
    OptionalText cacheTimestamp;

    CachedResponse() { status = ""; }

    bool IsCacheOk() const { return status == StatusCacheOk; }

    /// Tells the record from others of its class.
    virtual std::string CacheIdentifier() const = 0;
    /// Caches the cacheable records inside this one, just before it is stored itself.
    virtual void ExtraCache(TessaroCache&) {}
    virtual CachedClass Class() const = 0;

    static void Describe(Fields<CachedResponse>& fields) {
        fields.Inherit<Response>()
            .Add("cacheKey", &CachedResponse::cacheKey)
            .Add("cacheTimestamp", &CachedResponse::cacheTimestamp);
    }
};

/// Gives a cacheable record its run-time class. The record names that class:
///
///     struct SessionUser : Cached<SessionUser, User> {
///         static constexpr const char* ClassName = "SessionUser";
template <class Self, class Base = CachedResponse>
struct Cached : Base {
    CachedClass Class() const override { return CachedClass::Of<Self>(); }

private:
    friend Self;
    Cached() = default;
};

/// Carries cache keys inside a request, and is never cached itself.
struct CacheEntryForRequest : Cached<CacheEntryForRequest> {
    static constexpr const char* ClassName = "CacheEntryForRequest";

    std::string CacheIdentifier() const override {
        throw std::logic_error("A CacheEntryForRequest has no cache identifier");
    }
};

/// The members that a conditional request adds to the envelope.
struct CacheableEnvelope : RequestEnvelope {
    OptionalText status;
    OptionalText cacheKey;
    OptionalText cacheTimestamp;

    /// Does nothing for null.
    CacheableEnvelope& CopyCacheKeys(const std::shared_ptr<const CachedResponse>& cachedResponse) {
        if (cachedResponse) {
            cacheKey = cachedResponse->cacheKey;
            cacheTimestamp = cachedResponse->cacheTimestamp;
        }
        return *this;
    }

    static void Describe(Fields<CacheableEnvelope>& fields) {
        fields.Inherit<RequestEnvelope>()
            .Add("status", &CacheableEnvelope::status)
            .Add("cacheKey", &CacheableEnvelope::cacheKey)
            .Add("cacheTimestamp", &CacheableEnvelope::cacheTimestamp);
    }
};

/// Base of a request that is answered by a fresh `T` or by "CACHE_OK". Declared like any `Request`.
template <class T>
struct CacheableRequest : CacheableEnvelope {
    using Answer = T;
};

} // namespace Bramblewick::TessaroConnector
