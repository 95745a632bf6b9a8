#pragma once

#include "backend/core/facade/Singleton.h"
#include "game/resources/ObjectCache.h"

#include <map>

namespace Bramblewick::JOV::Framework::Resources {

/// Hands out assets and templates by resource name, through one cache per name.
class ResourceController : public FernholdApi::Singleton::Singleton<ResourceController> {
public:
    /// None when there is no such resource.
    template <class T>
    Ref<T> GetResource(const std::string& key) {
        return GetCache<ObjectCache<T>>(key).template GetResource<T>(key);
    }

private:
    template <class C>
    ObjectCacheBase& GetCache(const std::string& key) {
        std::unique_ptr<ObjectCacheBase>& cache = _objectCache[key];
        if (!cache) {
            cache = std::make_unique<C>();
        }
        return *cache;
    }

    std::map<std::string, std::unique_ptr<ObjectCacheBase>> _objectCache;
};

} // namespace Bramblewick::JOV::Framework::Resources
