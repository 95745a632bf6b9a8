/*
 * Maps keys to shared objects tagged with their type; the type is checked on reading, not on
 * writing.
 */
#include "net/connector/stores/MemoryPersistence.h"

#include "engine/core/TypeName.h"

namespace Bramblewick::TessaroConnector {

std::shared_ptr<void> MemoryPersistence::GetRecord(const std::string& name, SharedRecord def) {
    const auto found = memcache.find(name);
    // A null object counts as missing here, though `Contains` still answers true for its key.
    if (found == memcache.end() || !found->second.Object) {
        return def.Object;
    }
    const SharedRecord& stored = found->second;
    // `Get` casts the result without a check of its own, so a mismatch must stop here.
    if (stored.Type->Id() != def.Type->Id()) {
        throw std::logic_error(fmt::format("The entry {0} is a {1}, not a {2}", name,
                                           ReadableTypeName(stored.Type->Id()), ReadableTypeName(def.Type->Id())));
    }
    return stored.Object;
}

std::optional<std::string> MemoryPersistence::GetRaw(const std::string&) {
    throw std::logic_error("TODO: add method to memory cache");
}

bool MemoryPersistence::Put(const std::string& name, SharedRecord pootis) {
    memcache.insert_or_assign(name, std::move(pootis));
    return true;
}

void MemoryPersistence::PutWithException(const std::string& name, SharedRecord pootis) {
    // The qualified call skips virtual dispatch: a derived `Put` that goes through `PutOrWarn`
    // would otherwise call back here without end.
    MemoryPersistence::Put(name, std::move(pootis));
}

bool MemoryPersistence::Remove(const std::string& name) {
    return memcache.erase(name) > 0;
}

bool MemoryPersistence::Contains(const std::string& name) {
    return memcache.contains(name);
}

std::vector<std::string> MemoryPersistence::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, record] : memcache) {
        keys.push_back(key);
    }
    return keys;
}

} // namespace Bramblewick::TessaroConnector
