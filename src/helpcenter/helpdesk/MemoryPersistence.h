#pragma once

#include <any>
#include <map>
#include <ranges>
#include <string>
#include <vector>

namespace Bramblewick::JovCenterTool {

/// Values of any type by name, without limit or expiry.
class MemoryPersistence {
public:
    virtual ~MemoryPersistence() = default;

    /// Throws `std::bad_any_cast` when a value of another type is stored under the name.
    template <class T>
    T Get(const std::string& name, T def = {}) const {
        const auto stored = _memcache.find(name);
        return stored == _memcache.end() ? def : std::any_cast<T>(stored->second);
    }

    /// Replaces an earlier value, and always succeeds.
    virtual bool Put(const std::string& name, std::any object) {
        _memcache[name] = std::move(object);
        return true;
    }

    virtual bool Contains(const std::string& name) const { return _memcache.contains(name); }
    virtual bool Remove(const std::string& name) { return _memcache.erase(name) > 0; }

    virtual std::vector<std::string> Keys() const {
        const auto names = std::views::keys(_memcache);
        return {names.begin(), names.end()};
    }

    virtual void Clear() { _memcache.clear(); }

private:
    std::map<std::string, std::any> _memcache;
};

} // namespace Bramblewick::JovCenterTool
